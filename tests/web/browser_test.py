"""The browser test: the web build in headless Chromium, driven like a phone.

Serves the built page on 127.0.0.1 as a web host would (gzip where asked), then: the menu
appears with no EXIT; a touch tap on the play button starts a run; touch swipes change
lanes; a screenshot shows sky, track and runner; PLAY AGAIN draws the world again; a reload
keeps the coins and the best score; with the server gone, a reload still starts the game;
a new build served is taken up; the manifest's icons load; at a pixel ratio of 3 the view
is drawn at no more than 2. Prints the page's figures (transfer size, time to the first
frame, peak JS heap) and ends with "browser: N passed, N failed".

usage: browser_test.py SITE_DIR [--shot FILE.png]
"""
import gzip
import io
import json
import os
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import png_pixels  # noqa: E402
import web_serve  # noqa: E402
import webdriver  # noqa: E402

PHONE = (390, 844, 2.0)  # CSS pixels and device pixel ratio of a common phone

# What the browser does when the tab goes to the background or comes back (a headless tab
# stays visible, so the page is told so itself).
SET_HIDDEN = """var hidden = arguments[0];
Object.defineProperty(document, 'hidden', {configurable: true, get: function () { return hidden; }});
Object.defineProperty(document, 'visibilityState', {configurable: true,
    get: function () { return hidden ? 'hidden' : 'visible'; }});
document.dispatchEvent(new Event('visibilitychange'));"""


class Test:
    def __init__(self, site):
        self.site = site
        self.passed, self.failed = [], []
        self.heap_peak = 0
        self.wasm_peak = 0
        self.ratio = PHONE[2]
        self.transfer = None

    def check(self, name, ok, detail=""):
        (self.passed if ok else self.failed).append(name)
        print(f"{'ok  ' if ok else 'FAIL'} {name}{': ' + detail if detail else ''}", flush=True)
        return ok

    def sample(self):
        m = self.b.run("return [performance.memory ? performance.memory.usedJSHeapSize : 0,"
                       " typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : 0]")
        self.heap_peak = max(self.heap_peak, m[0])
        self.wasm_peak = max(self.wasm_peak, m[1])

    def dump(self):
        self.sample()
        return self.b.run("return window.sbDump ? window.sbDump() : null")

    def wait_for(self, what, predicate, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            d = self.dump()
            if d and d.get("scene") and predicate(d):
                return d
            time.sleep(0.25)
        print(f"     gave up waiting for {what} after {timeout} s", flush=True)
        return None

    def to_css(self, x, y, screen):
        """Drawable pixels from the bottom-left to the viewport's CSS pixels."""
        return x / self.ratio, (screen[1] - y) / self.ratio

    def tap_button(self, name):
        r = self.b.run("return window.sbButtonRect(arguments[0])", name)
        if not r:
            return False
        x, y, w, h = r["rect"]
        cx, cy = self.to_css(x + w / 2, y + h / 2, r["screen"])
        self.b.touch([("down", cx, cy), ("pause", 80), ("up",)])
        return True

    def swipe(self, dx, dy=0):
        cx, cy = PHONE[0] / 2, PHONE[1] * 0.6
        self.b.touch([("down", cx, cy), ("move", cx + dx / 2, cy + dy / 2, 40),
                      ("move", cx + dx, cy + dy, 40), ("up",)])

    def run(self, shot_path):
        port = webdriver.free_port()
        server, self.handler = web_serve.make_server(self.site, "127.0.0.1", port, quiet=True)
        self.missing = []
        handler, missing = self.handler, self.missing
        plain_send_error = handler.send_error

        def send_error(h, code, *args, **kwargs):
            missing.append(f"{code} {h.path}")
            plain_send_error(h, code, *args, **kwargs)
        handler.send_error = send_error
        handler.sw_version = None
        plain_send_head = handler.send_head

        # A new build, as far as the browser can tell: the same files under another version.
        def send_head(h):
            if not (h.sw_version and h.path.split("?")[0].endswith("/sw.js")):
                return plain_send_head(h)
            with open(os.path.join(self.site, "sw.js"), encoding="utf-8") as f:
                text = f.read()
            start = text.index('const VERSION = "') + len('const VERSION = "')
            body = (text[:start] + h.sw_version + text[text.index('"', start):]).encode()
            h.send_response(200)
            h.send_header("Content-Type", "text/javascript")
            h.send_header("Content-Length", str(len(body)))
            h.end_headers()
            return io.BytesIO(body)
        handler.send_head = send_head
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{port}/index.html"
        self.b = webdriver.Browser(*PHONE)
        logs = []
        try:
            self.steps(url, shot_path)
            self.offline_and_update(url)
            logs += self.b.console()
            self.icons(url)
            self.sharp_phone()
            logs += self.b.console()
            self.storage_refused(url)
        finally:
            logs += self.b.console()
            self.b.close()
            server.shutdown()
        # The page goes offline on purpose above; those failed fetches are the test's.
        errors = [l["message"] for l in logs if l.get("level") == "SEVERE" and "ERR_EMPTY_RESPONSE" not in l["message"]]
        self.check("no errors on the page's console", not errors, "; ".join(errors)[:800])
        sound = [l["message"] for l in logs if "AudioContext" in l["message"]]
        self.check("no warnings about the sound device", not sound, "; ".join(sound)[:400])
        self.check("the page asks for no file the site lacks (no favicon.ico)", not self.missing,
                   ", ".join(self.missing))

    def offline_and_update(self, url):
        """After one visit the page starts with no network; a new build served replaces the kept one."""
        b = self.b
        keeper = self.wait_for("the offline copy", lambda d: b.run(
            "return !!navigator.serviceWorker.controller"), 30)
        names = b.run_async("caches.keys().then(done)")
        if not self.check("the service worker keeps the build", keeper is not None and len(names) == 1, str(names)):
            return
        before = self.dump()["store"]
        self.handler.offline = True
        try:
            b.open(url)
            menu = self.wait_for("the menu offline", lambda d: "btnplay" in d["buttons"], 120)
            after = menu["store"] if menu else {}
            self.check("with no network a reload starts the game with its progress",
                       menu is not None and after.get("coinmuving") == before.get("coinmuving"),
                       f"best {before.get('coinmuving')} -> {after.get('coinmuving')}")
        finally:
            self.handler.offline = False
        # A new build: its service worker names another version.
        self.handler.sw_version = "next-build"
        try:
            # As the browser does at a start, at most a day apart: asks for sw.js again.
            b.run("navigator.serviceWorker.getRegistration().then(function (r) { return r && r.update(); })"
                  ".catch(function (e) { console.log('update: ' + e); })")
            deadline = time.time() + 60
            while time.time() < deadline:
                names = b.run_async("caches.keys().then(done)")
                if names == ["switchback-next-build"]:
                    break
                time.sleep(0.5)
            self.check("a new build served replaces the kept one", names == ["switchback-next-build"], str(names))
        finally:
            self.handler.sw_version = None

    def icons(self, url):
        """The manifest names icons of 192 and 512 pixels, plain and maskable, and each loads."""
        got = self.b.run_async("""
            var link = document.querySelector('link[rel=manifest]');
            var touch = document.querySelector('link[rel=apple-touch-icon]');
            fetch(link.href).then(function (r) { return r.json(); }).then(function (m) {
              var icons = m.icons.concat([{src: touch.getAttribute('href'), sizes: '180x180', purpose: 'apple'}]);
              return Promise.all(icons.map(function (icon) {
                return new Promise(function (ok) {
                  var img = new Image();
                  img.onload = function () { ok([icon.src, icon.sizes, icon.purpose || 'any', img.naturalWidth + 'x' + img.naturalHeight]); };
                  img.onerror = function () { ok([icon.src, icon.sizes, icon.purpose || 'any', 'failed']); };
                  img.src = new URL(icon.src, link.href).href;
                });
              })).then(function (list) { done({display: m.display, orientation: m.orientation, start: m.start_url,
                                               icons: list}); });
            }, function (e) { done(String(e)); });""")
        icons = got.get("icons", []) if isinstance(got, dict) else []
        loaded = {(size, purpose) for _, size, purpose, seen in icons if seen == size}
        want = {("192x192", "any"), ("512x512", "any"), ("192x192", "maskable"), ("512x512", "maskable"),
                ("180x180", "apple")}
        self.check("the manifest's icons load at their sizes", loaded == want and len(icons) == len(want)
                   and got.get("start") == "./" and got.get("orientation") == "portrait", json.dumps(got)[:600])

    def sharp_phone(self):
        """A phone of pixel ratio 3: the interface gets every pixel, the 3D view at most 2 a CSS pixel."""
        w, h, _ = PHONE
        self.b.cdp("Emulation.setDeviceMetricsOverride", {"width": w, "height": h, "deviceScaleFactor": 3,
                                                          "mobile": True})
        self.ratio = 3
        want = [w * 3, h * 3]
        seen = self.wait_for("the canvas at ratio 3", lambda d: d["screen"] == want, 15)
        scale = self.b.run("return Module.sbRenderScale")
        self.check("at pixel ratio 3 the canvas is 1170x2532 and the view at most 2 a CSS pixel",
                   seen is not None and scale is not None and 1 <= scale <= 2,
                   f"screen {seen['screen'] if seen else self.dump()['screen']}, view scale {scale}")
        menu = "btnplay" in (seen or {}).get("buttons", [])
        self.check("the menu offers no EXIT in a browser", menu and "btnexit" not in seen["buttons"],
                   ", ".join(sorted((seen or {}).get("buttons", []))))
        width, height, _ = png_pixels.decode(self.b.screenshot_png())
        self.check("the screenshot at ratio 3 is full size", (width, height) == (w * 3, h * 3), f"{width}x{height}")
        self.b.cdp("Emulation.setDeviceMetricsOverride", {"width": w, "height": h, "deviceScaleFactor": PHONE[2],
                                                          "mobile": True})
        self.ratio = PHONE[2]

    def storage_refused(self, url):
        """A browser without IndexedDB: one notice, and the game plays from memory."""
        self.b.cdp("Page.addScriptToEvaluateOnNewDocument", {"source":
                   "Object.defineProperty(window, 'indexedDB', {get: function () { return undefined; }});"})
        self.b.open(url)
        menu = self.wait_for("the menu without storage", lambda d: "btnplay" in d["buttons"], 120)
        notice = self.b.run("var n = document.getElementById('notice');"
                            " return n.style.display === 'block' ? n.textContent : ''")
        self.check("refused storage: one notice, and the game plays", menu is not None and "not saved" in notice,
                   notice)
        # The phone turns: the canvas follows at the same pixel ratio.
        w, h, ratio = PHONE
        self.b.cdp("Emulation.setDeviceMetricsOverride", {"width": h, "height": w, "deviceScaleFactor": ratio,
                                                          "mobile": True})
        want = [int(h * ratio), int(w * ratio)]
        turned = self.wait_for("the landscape canvas", lambda d: d["screen"] == want, 15)
        self.check("a turned phone gets a landscape canvas", turned is not None,
                   f"screen {turned['screen'] if turned else self.dump()['screen']}, wanted {want}")

    def steps(self, url, shot_path):
        b = self.b
        b.open(url)
        first = None
        deadline = time.time() + 90
        while time.time() < deadline and first is None:
            first = b.run("return typeof Module !== 'undefined' ? Module.sbFirstFrameAt || null : null")
            time.sleep(0.1)
        self.check("the page draws a first game frame", first is not None,
                   f"{first / 1000:.2f} s from navigation" if first else "")
        if first is None:
            return

        menu = self.wait_for("the menu", lambda d: "btnplay" in d["buttons"], 120)
        if not self.check("the menu appears", menu is not None):
            return
        sound_js = "return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'"
        if not self.check("play is tapped with a touch", self.tap_button("btnplay")):
            return
        running = self.wait_for("the run", lambda d: d["fields"].get("Playermuving.isplay") is True, 30)
        self.check("a touch tap on play starts a run", running is not None)
        if running is None:
            return
        sound = b.run(sound_js)
        self.check("the sound device runs after the first touch", sound == "running", sound)

        # The runner takes the first swipe once the start move is over.
        def lane_x(d):
            return d["runner"]["position"][0] if d.get("runner") else None

        start_x = lane_x(running)
        moved_left = moved_right = None
        deadline = time.time() + 60
        while time.time() < deadline and moved_left is None:
            self.swipe(-140)
            moved_left = self.wait_for("a lane to the left",
                                       lambda d: lane_x(d) is not None and lane_x(d) < start_x - 1.5, 4)
        if moved_left:
            left_x = lane_x(moved_left)
            self.swipe(140)
            time.sleep(0.3)
            self.swipe(140)
            moved_right = self.wait_for("two lanes to the right",
                                        lambda d: lane_x(d) is not None and lane_x(d) > left_x + 3.5, 15)
        self.check("touch swipes change lanes", moved_left is not None and moved_right is not None,
                   f"x {start_x:.2f} -> {lane_x(moved_left) if moved_left else float('nan'):.2f}"
                   f" -> {lane_x(moved_right) if moved_right else float('nan'):.2f}")

        png = b.screenshot_png()
        if shot_path:
            with open(shot_path, "wb") as f:
                f.write(png)
        self.check_picture(png)
        first_run = self.dump()["render"]

        b.run(SET_HIDDEN, True)
        paused = self.wait_for("the pause", lambda d: "panelpause" in d["panels"] and d["timeScale"] == 0, 10)
        b.run(SET_HIDDEN, False)
        self.check("hiding the tab pauses the run", paused is not None)
        if paused is not None:
            self.tap_button("btncontinue")
            resumed = self.wait_for("the run again", lambda d: "panelpause" not in d["panels"]
                                    and d["timeScale"] > 0, 30)
            self.check("a tap on continue resumes it", resumed is not None)

        # Left alone, the runner meets a train: the run ends and the results save.
        over = self.wait_for("the results", lambda d: d["fields"].get("Playermuving.isplay") is False
                             and (d["store"] or {}).get("coinmuving", 0) > 0, 300)
        if not self.check("the run ends and saves a best score", over is not None):
            return
        self.play_again(first_run, shot_path)
        saved = self.wait_for("the save to reach IndexedDB", lambda d: b.run(
            "return Module.sbFlushes > 0 && !Module.sbFlushing && !Module.sbFlushAgain"), 30)
        before = self.dump()["store"]
        b.open(url)
        again = self.wait_for("the menu after the reload", lambda d: "btnplay" in d["buttons"], 120)
        after = again["store"] if again else {}
        keep = {k: (before.get(k), after.get(k)) for k in ("coin", "coinmuving")}
        self.check("a reload keeps the coins and the best score",
                   saved is not None and again is not None and all(a == c for a, c in keep.values())
                   and keep["coinmuving"][0] > 0, json.dumps(keep))

    def play_again(self, first_run, shot_path):
        """From the results, PLAY AGAIN: the world is drawn as on the first run, runner and all."""
        def offer(d):
            return "Playagainshowhide" in d["buttons"] or "btntabtabcontinued" in d["buttons"]
        results = self.wait_for("the results' buttons", offer, 30)
        if results and "btntabtabcontinued" in results["buttons"]:
            self.tap_button("btntabtabcontinued")
            results = self.wait_for("PLAY AGAIN", lambda d: "Playagainshowhide" in d["buttons"], 30)
        if not self.check("the results offer PLAY AGAIN", results is not None):
            return
        self.tap_button("Playagainshowhide")
        again = self.wait_for("the new run", lambda d: d["fields"].get("Playermuving.isplay") is True
                              and "panellost" not in d["panels"], 30)
        # The track ahead differs from run to run; a world not drawn is a tenth of it. A slow
        # page may take a few of its frames to lay it: it is given until the run is 5 s old.
        def drawn(d):
            r = d.get("render") or {}
            return r.get("runnerOnScreen") is True and r.get("meshesDrawn", 0) > 0.4 * first_run["meshesDrawn"]
        if again is not None:
            time.sleep(1.0)
            again = self.wait_for("the world of the new run", drawn, 4) or self.dump()
        seen = again["render"] if again else {}
        self.check("PLAY AGAIN draws the world and the runner as the first run did",
                   again is not None and drawn(again), f"first run {first_run}, again {seen}")
        png = self.b.screenshot_png()
        if shot_path:
            with open(shot_path.replace(".png", "-again.png"), "wb") as f:
                f.write(png)
        self.check_picture(png)
        # This run ends too before the reload.
        self.wait_for("the second run's end", lambda d: d["fields"].get("Playermuving.isplay") is False, 300)

    def check_picture(self, png):
        width, height, rows = png_pixels.decode(png)

        def mean(x0, y0, x1, y1, step=4):
            px = [rows[y][x] for y in range(int(y0 * height), int(y1 * height), step)
                  for x in range(int(x0 * width), int(x1 * width), step)]
            return [sum(p[i] for p in px) / len(px) for i in range(3)], px

        sky, _ = mean(0.0, 0.08, 1.0, 0.22)
        track, _ = mean(0.0, 0.75, 1.0, 0.95)
        _, runner_px = mean(0.38, 0.55, 0.62, 0.85, 2)
        colours = {p for row in rows[::3] for p in row[::3]}
        runner_spread = max(max(p) - min(p) for p in zip(*runner_px))
        self.check("the screenshot shows the game: sky, track, runner",
                   sky[2] > sky[0] + 20 and sum(sky) / 3 > 110
                   and sum(abs(s - t) for s, t in zip(sky, track)) > 60
                   and runner_spread > 80 and len(colours) > 1500,
                   f"{width}x{height}, sky {[round(v) for v in sky]}, track {[round(v) for v in track]},"
                   f" runner area spread {runner_spread}, {len(colours)} colours")


def figures(site):
    sizes = {}
    for name in ("switchback.js", "switchback.wasm", "switchback.data", "index.html"):
        with open(os.path.join(site, name), "rb") as f:
            raw = f.read()
        sizes[name] = (len(raw), len(gzip.compress(raw, 9)))
    return sizes


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__)
        return 2
    site = args[0]
    shot = args[args.index("--shot") + 1] if "--shot" in args else None
    t = Test(site)
    t.run(shot)
    sizes = figures(site)
    total = sum(z for _, z in sizes.values())
    for name, (raw, z) in sizes.items():
        print(f"     {name}: {raw / 1e6:.2f} MB, {z / 1e6:.2f} MB gzip")
    print(f"     transfer (gzip): {total / 1e6:.2f} MB; peak JS heap {t.heap_peak / 1e6:.1f} MB;"
          f" wasm memory {t.wasm_peak / 1e6:.0f} MB")
    t.check("the page's transfer is at most 3 MB gzip", total <= 3_000_000, f"{total / 1e6:.2f} MB")
    print(f"browser: {len(t.passed)} passed, {len(t.failed)} failed")
    return 0 if not t.failed else 1


if __name__ == "__main__":
    sys.exit(main())

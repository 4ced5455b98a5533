"""Measures the browser build as a phone would meet it, for the record rather than as a test.

For each phone shape, in a fresh headless Chromium: the transfer size and the time to the
first frame of a first visit, screenshots of the menu, a run and the run after PLAY AGAIN,
the frame rate during a run at the view's scale (and, for the first shape, with the CPU
slowed 4x and 6x through the DevTools protocol, and with the view held at 1, 2 and 3 pixels
a CSS pixel), and what a reload with no network does.

usage: phone_figures.py SITE_DIR OUT_DIR
"""
import json
import os
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import web_serve  # noqa: E402
import webdriver  # noqa: E402

SHAPES = [("390x844-dpr3", 390, 844, 3.0), ("360x780-dpr2", 360, 780, 2.0), ("844x390-dpr3", 844, 390, 3.0)]

TRANSFER = """var all = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
return all.map(function (e) { return [e.name.split('/').pop(), e.transferSize, e.encodedBodySize, e.decodedBodySize]; });"""


class Phone:
    def __init__(self, url, width, height, ratio):
        self.url, self.ratio, self.height = url, ratio, height
        self.b = webdriver.Browser(width, height, ratio)

    def dump(self):
        return self.b.run("return window.sbDump ? window.sbDump() : null")

    def wait(self, predicate, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            d = self.dump()
            if d and d.get("scene") and predicate(d):
                return d
            time.sleep(0.25)
        return None

    def tap(self, name):
        r = self.b.run("return window.sbButtonRect(arguments[0])", name)
        if not r:
            return False
        x, y, w, h = r["rect"]
        cx, cy = (x + w / 2) / self.ratio, (r["screen"][1] - y - h / 2) / self.ratio
        self.b.touch([("down", cx, cy), ("pause", 80), ("up",)])
        return True

    def shot(self, path):
        with open(path, "wb") as f:
            f.write(self.b.screenshot_png())

    def fps(self, seconds):
        f0, t0 = self.b.run("return [Module._sb_frames(), performance.now()]")
        time.sleep(seconds)
        f1, t1 = self.b.run("return [Module._sb_frames(), performance.now()]")
        return (f1 - f0) / ((t1 - t0) / 1000)

    def first_frame(self):
        deadline = time.time() + 120
        while time.time() < deadline:
            first = self.b.run("return typeof Module !== 'undefined' ? Module.sbFirstFrameAt || null : null")
            if first:
                return first / 1000
            time.sleep(0.05)
        return None

    def run_live(self):
        return self.wait(lambda d: d["fields"].get("Playermuving.isplay") is True and "panellost" not in d["panels"], 30)

    def run_over(self):
        return self.wait(lambda d: d["fields"].get("Playermuving.isplay") is False, 300)


def measure(site, out):
    port = webdriver.free_port()
    server, handler = web_serve.make_server(site, "127.0.0.1", port, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{port}/index.html"
    figures = {}
    try:
        for i, (name, w, h, ratio) in enumerate(SHAPES):
            fig = figures[name] = {}
            handler.sent = 0
            p = Phone(url, w, h, ratio)
            try:
                p.b.open(url)
                fig["firstFrameSeconds"] = p.first_frame()
                if not p.wait(lambda d: "btnplay" in d["buttons"], 120):
                    fig["error"] = "no menu"
                    continue
                # The page's own files, then what the offline keeper adds once it has them.
                time.sleep(6.0)
                fig["servedBytes"] = handler.sent
                files = p.b.run(TRANSFER)
                fig["transferBytes"] = sum(t for _, t, _, _ in files)
                fig["files"] = files
                fig["screen"] = p.dump()["screen"]
                fig["menuScale"] = p.b.run("return Module.sbRenderScale")
                p.shot(os.path.join(out, f"{name}-menu.png"))
                p.tap("btnplay")
                p.run_live()
                time.sleep(2.5)
                p.shot(os.path.join(out, f"{name}-run.png"))
                fig["runFps"] = round(p.fps(5), 1)
                fig["runScale"] = p.b.run("return Module.sbRenderScale")
                if p.run_over():
                    d = p.wait(lambda d: "Playagainshowhide" in d["buttons"] or "btntabtabcontinued" in d["buttons"], 30)
                    if d and "btntabtabcontinued" in d["buttons"]:
                        p.tap("btntabtabcontinued")
                        p.wait(lambda d: "Playagainshowhide" in d["buttons"], 30)
                    p.tap("Playagainshowhide")
                    if p.run_live():
                        time.sleep(1.5)
                        p.shot(os.path.join(out, f"{name}-again.png"))
                        if i == 0:
                            for rate in (4, 6):
                                p.b.cdp("Emulation.setCPUThrottlingRate", {"rate": rate})
                                time.sleep(2)
                                fig[f"runFpsCpu{rate}x"] = round(p.fps(5), 1)
                                fig[f"runScaleCpu{rate}x"] = p.b.run("return Module.sbRenderScale")
                            p.b.cdp("Emulation.setCPUThrottlingRate", {"rate": 1})
                if i == 0:
                    # A reload with the server gone: the kept copy starts the game.
                    p.run_over()
                    handler.offline = True
                    p.b.open(url)
                    fig["offlineFirstFrameSeconds"] = p.first_frame()
                    menu = p.wait(lambda d: "btnplay" in d["buttons"], 120)
                    fig["offlineMenu"] = menu is not None
                    fig["offlineTransferBytes"] = sum(t for _, t, _, _ in p.b.run(TRANSFER))
                    fig["offlineBest"] = (menu or {}).get("store", {}).get("coinmuving")
                    handler.offline = False
                    # The view held at a fixed scale, the whole pixel ratio among them, to compare.
                    for fixed in (1, 2, 3):
                        p.b.open(url + f"?renderscale={fixed}&minscale={fixed}")
                        p.wait(lambda d: "btnplay" in d["buttons"], 120)
                        p.tap("btnplay")
                        p.run_live()
                        time.sleep(2)
                        fig[f"fixedScale{fixed}RunFps"] = round(p.fps(5), 1)
            finally:
                p.b.close()
            print(name, json.dumps({k: v for k, v in fig.items() if k != "files"}), flush=True)
    finally:
        server.shutdown()
    with open(os.path.join(out, "figures.json"), "w") as f:
        json.dump(figures, f, indent=1)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    os.makedirs(sys.argv[2], exist_ok=True)
    measure(sys.argv[1], sys.argv[2])

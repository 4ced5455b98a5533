"""A small W3C WebDriver client over plain HTTP, enough to drive Debian's chromedriver."""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.request

# Quiet and local: nothing of the browser's own may go off this machine.
CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--no-default-browser-check",
    # WebGL 2 without a GPU: Chromium's software rasteriser.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebDriverError(RuntimeError):
    pass


class Browser:
    """Starts chromedriver on 127.0.0.1 and one headless Chromium session with a new, empty profile."""

    def __init__(self, width, height, pixel_ratio=2.0, touch=True):
        self.profile = tempfile.mkdtemp(prefix="sb-chromium-")
        self.port = free_port()
        self.driver = subprocess.Popen(
            ["chromedriver", f"--port={self.port}", "--allowed-ips=127.0.0.1"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        deadline = time.time() + 20
        while True:
            try:
                self._call("GET", "/status")
                break
            except OSError:
                if time.time() > deadline:
                    self.close()
                    raise WebDriverError("chromedriver did not start")
                time.sleep(0.1)
        flags = CHROMIUM_FLAGS + [f"--user-data-dir={self.profile}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {
                "binary": shutil.which("chromium") or "/usr/bin/chromium",
                "args": flags,
                # A phone: its screen size, pixel ratio and touch events.
                "mobileEmulation": {"deviceMetrics": {"width": width, "height": height,
                                                      "pixelRatio": pixel_ratio, "touch": touch}},
            },
            "goog:loggingPrefs": {"browser": "ALL"},
        }}}
        try:
            self.session = self._call("POST", "/session", caps)["sessionId"]
        except Exception:
            self.close()
            raise

    def _call(self, method, path, body=None, timeout=120):
        data = json.dumps(body).encode() if body is not None else None
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(req, timeout=timeout) as r:
                out = json.loads(r.read() or b"{}")
        except urllib.error.HTTPError as e:
            out = json.loads(e.read() or b"{}")
            raise WebDriverError(json.dumps(out.get("value", out))[:2000])
        return out.get("value", out)

    def _s(self, method, path, body=None):
        return self._call(method, f"/session/{self.session}{path}", body)

    def open(self, url):
        self._s("POST", "/url", {"url": url})

    def run(self, script, *args):
        return self._s("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        """A script that ends by calling done(value); returns that value."""
        return self._s("POST", "/execute/async", {
            "script": "var done = arguments[arguments.length - 1];\n" + script, "args": list(args)})

    def cdp(self, cmd, params=None):
        """A DevTools command through chromedriver."""
        return self._s("POST", "/goog/cdp/execute", {"cmd": cmd, "params": params or {}})

    def new_tab(self):
        """Opens a blank tab in front, which hides the current one; returns both handles."""
        old = self._s("GET", "/window")
        new = self._s("POST", "/window/new", {"type": "tab"})["handle"]
        self._s("POST", "/window", {"handle": new})
        return old, new

    def switch_to(self, handle, close_current=False):
        if close_current:
            self._s("DELETE", "/window")
        self._s("POST", "/window", {"handle": handle})

    def screenshot_png(self):
        return base64.b64decode(self._s("GET", "/screenshot"))

    def console(self):
        try:
            return self._s("POST", "/se/log", {"type": "browser"})
        except WebDriverError:
            return []

    def touch(self, steps):
        """Plays one finger: steps are ("down", x, y), ("move", x, y, ms), ("up",), ("pause", ms)
        in CSS pixels of the viewport."""
        actions = []
        for s in steps:
            if s[0] == "down":
                actions += [{"type": "pointerMove", "x": int(s[1]), "y": int(s[2]), "duration": 0},
                            {"type": "pointerDown", "button": 0}]
            elif s[0] == "move":
                actions.append({"type": "pointerMove", "x": int(s[1]), "y": int(s[2]),
                                "duration": int(s[3]) if len(s) > 3 else 50})
            elif s[0] == "up":
                actions.append({"type": "pointerUp", "button": 0})
            elif s[0] == "pause":
                actions.append({"type": "pause", "duration": int(s[1])})
        self._s("POST", "/actions", {"actions": [{
            "type": "pointer", "id": "finger1", "parameters": {"pointerType": "touch"},
            "actions": actions}]})
        self._s("DELETE", "/actions")

    def close(self):
        try:
            if getattr(self, "session", None):
                self._call("DELETE", f"/session/{self.session}", timeout=30)
        except Exception:
            pass
        if self.driver.poll() is None:
            self.driver.terminate()
            try:
                self.driver.wait(10)
            except subprocess.TimeoutExpired:
                self.driver.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

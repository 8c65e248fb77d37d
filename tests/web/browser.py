"""The browser build in a real headless Chromium (Debian's chromium and chromium-driver, driven
with python3-selenium), for tests/web/browser_test.py and by hand:

    /usr/bin/python3 -i tests/web/browser.py      # b = Browser(); b.open("?driver&stepped")

Serves build-web/dist with `scripts/web serve` on a free loopback port. A Browser keeps its
profile (and so the game's save in IndexedDB) in one folder across restarts.
"""
import base64
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# A phone held upright: 412 x 915 CSS pixels at 2.625 device pixels each (1081 x 2402).
PHONE = {"width": 412, "height": 915, "pixelRatio": 2.625, "touch": True}
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/120.0 Mobile Safari/537.36")


class Server:
    """scripts/web serve on a free loopback port; stops with the test."""

    def __init__(self):
        self.proc = subprocess.Popen([os.path.join(ROOT, "scripts", "web"), "serve", "--port", "0"],
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                     start_new_session=True)
        line = self.proc.stdout.readline()
        m = re.search(r"(http://127\.0\.0\.1:\d+/)", line)
        if not m:
            self.stop()
            raise RuntimeError("scripts/web serve did not start: " + line)
        self.url = m.group(1)

    def stop(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            self.proc.wait(timeout=10)


def chromium_path():
    for p in (os.environ.get("PD_CHROMIUM"), shutil.which("chromium"), shutil.which("chromium-browser"),
              shutil.which("google-chrome")):
        if p and os.path.exists(p):
            return p
    raise RuntimeError("no Chromium found (Debian: apt-get install chromium chromium-driver)")


class Browser:
    def __init__(self, server_url, profile=None, phone=True):
        self.server_url = server_url
        self.profile = profile or tempfile.mkdtemp(prefix="pd-web-profile-")
        self.phone = phone
        self.driver = None
        self.logs = []
        self.start()

    def start(self):
        o = webdriver.ChromeOptions()
        o.binary_location = chromium_path()
        for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--user-data-dir=" + self.profile, "--window-size=600,1000"):
            o.add_argument(flag)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            o.add_argument("--no-sandbox")  # Chromium will not start as root otherwise
        if self.phone:
            o.add_experimental_option("mobileEmulation", {"deviceMetrics": PHONE, "userAgent": PHONE_AGENT})
        o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver_path), options=o)
        self.driver.set_script_timeout(120)

    def pid(self):
        """Process id of the browser itself (chromedriver's child)."""
        out = subprocess.run(["pgrep", "-P", str(self.driver.service.process.pid)], capture_output=True, text=True)
        pids = [int(p) for p in out.stdout.split()]
        return pids[0] if pids else None

    def kill(self):
        """Ends the browser at once, as a closed app or a phone that kills a background tab."""
        pid = self.pid()
        if pid:
            os.kill(pid, signal.SIGKILL)
        try:
            self.driver.service.stop()
        except Exception:
            pass
        self.driver = None
        time.sleep(0.5)

    def quit(self):
        if self.driver:
            self.driver.quit()
            self.driver = None

    def open(self, query="", timeout=90):
        """Loads the page and waits until the game runs; the seconds that took."""
        t0 = time.monotonic()
        self.driver.get(self.server_url + query)
        self.wait("return !!(window.paperdoll && window.Module && Module.pdPage && Module.pdPage.startedAt)",
                  timeout)
        return time.monotonic() - t0

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, condition, timeout=60, step=0.05):
        end = time.monotonic() + timeout
        while True:
            try:
                if self.js(condition):
                    return
            except Exception:
                pass
            if time.monotonic() > end:
                self.collect_logs()
                raise TimeoutError("waited %.0f s for: %s\n%s" % (timeout, condition, "\n".join(self.logs[-30:])))
            time.sleep(step)

    def send(self, request):
        """One driver request (docs/driver.md) -> its answer."""
        return self.js("return window.paperdoll.driver(arguments[0])", json.dumps(request))

    def status(self):
        return self.js("return window.paperdoll.status()")

    def screenshot(self, path):
        """What the browser shows (the page with its canvas)."""
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.driver.get_screenshot_as_file(path)
        return path

    def game_screenshot(self, path):
        """The game's own rendering (the driver's screenshot request), as a PNG file."""
        a = self.js("return window.paperdoll.screenshot()")
        if not a.get("ok"):
            raise RuntimeError(a)
        with open(path, "wb") as f:
            f.write(base64.b64decode(a["png"].split(",", 1)[1]))
        return a

    def collect_logs(self):
        try:
            for e in self.driver.get_log("browser"):
                self.logs.append(e.get("message", ""))
        except Exception:
            pass
        return self.logs


if __name__ == "__main__":
    server = Server()
    print("serving", server.url)

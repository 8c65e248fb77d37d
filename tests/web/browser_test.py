#!/usr/bin/env python3
"""The browser build played in a real headless Chromium (scripts/test --web).

1. Start-up in real time on a phone-sized page: the loading page goes, the main menu shows (time
   to it measured), the rest of the atlas pages arrive, and a real touch on the Doll Maker
   button (a touch event of the browser, not the driver) opens the doll maker.
2. Stepped (the driver moves the game): a doll is made and named through the page's own text box
   (real key presses into it) and saved; the page is reloaded and the doll is found again.
3. A write survives the browser killed (a closed tab) once the page has copied it into the
   browser's storage; the time from the write to that copy is the most a closed tab can lose.
Screenshots of every step go to build-web/test-shots/ to look at. Prints figures, then
'N passed, N failed'.
"""
import json
import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import ROOT, Browser, Server  # noqa: E402

SHOTS = os.path.join(ROOT, "build-web", "test-shots")
HOME, DOLL_MAKER, DECORATION = 3, 1, 2
STEPPED = "?driver&stepped&seed=7&skip-tutorial&now=2026-12-29+10:00"

results = []
figures = {}


def check(name, ok, detail=""):
    results.append((name, bool(ok)))
    print(("ok   " if ok else "FAIL ") + name + (("  (" + detail + ")") if detail and not ok else ""), flush=True)
    return ok


def shot(browser, name):
    path = browser.screenshot(os.path.join(SHOTS, name + ".png"))
    print("     screenshot " + os.path.relpath(path, ROOT), flush=True)


def dolls(browser):
    saved = browser.send({"cmd": "prefs-get", "key": "keyUserData"})
    if not saved.get("exists"):
        return []
    return json.loads(saved["value"]).get("listCharacters", [])


def real_time_start(server):
    b = Browser(server.url)
    try:
        t0 = time.monotonic()
        b.driver.get(server.url + "?driver&seed=1&skip-tutorial")
        b.wait("return document.getElementById('pd-loading') !== null")
        shot(b, "01-loading")
        b.wait("return window.paperdoll && window.Module && Module.pdPage && Module.pdPage.startedAt", 90)
        b.wait("return window.paperdoll.status().scene === %d" % HOME, 60)
        menu_ms = b.js("return performance.now()")
        figures["time to main menu from loopback (ms)"] = round(menu_ms)
        figures["wall time to main menu (s)"] = round(time.monotonic() - t0, 2)
        check("the main menu shows in real time", True)
        b.wait("return window.paperdoll.status().pagesArrived", 60)
        figures["time to every atlas page (ms)"] = round(b.js("return performance.now()"))
        time.sleep(1.0)
        shot(b, "02-main-menu")
        # A write while the game runs in real time: how long until the browser has it.
        copies = b.status()["storageCopies"]
        b.send({"cmd": "prefs-set", "key": "webRealTime", "int": 1})
        b.wait("var s = window.paperdoll.status(); return s.storageCopies > %d && !s.storagePending" % copies, 30,
               step=0.01)
        figures["real time: write to browser storage (ms)"] = b.status()["lastLatencyMs"]
        figures["real time: one copy into IndexedDB (ms)"] = b.status()["lastCopyMs"]
        hidden = b.js("return getComputedStyle(document.getElementById('pd-loading')).display")
        check("the loading page has gone", hidden == "none", hidden)
        canvas = b.js("var c = document.getElementById('canvas'), r = c.getBoundingClientRect();"
                      "return [c.width, c.height, r.width, r.height, devicePixelRatio]")
        check("the canvas fills the phone's viewport in device pixels",
              abs(canvas[2] - 412) < 1 and abs(canvas[3] - 915) < 1 and abs(canvas[0] - 412 * canvas[4]) <= 2,
              str(canvas))
        # A real touch on the Doll Maker button (where it is once the banner has moved it: the
        # layout settles when the first banner arrives, so the touch is tried again if it missed).
        reached = False
        for _ in range(3):
            rect = b.send({"cmd": "get", "path": "Canvas/BannerSpace/Bottom/ButtonCharacter"})["rect"]
            cx, cy = (rect[0] + rect[2] / 2) / canvas[4], (rect[1] + rect[3] / 2) / canvas[4]
            for kind in ("touchStart", "touchEnd"):
                points = [{"x": cx, "y": cy}] if kind == "touchStart" else []
                b.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
                time.sleep(0.1)
            try:
                b.wait("return window.paperdoll.status().scene === %d" % DOLL_MAKER, 5)
                reached = True
                break
            except TimeoutError:
                pass
        check("a real touch on Doll Maker opens the doll maker", reached, str(b.status()))
        time.sleep(1.0)
        shot(b, "03-doll-maker-by-touch")
        sounds = [l for l in b.collect_logs() if "sound" in l and "not found" in l]
        check("every sound is in the package", not sounds, "; ".join(sounds[:3]))
        errors = [l for l in b.logs if "[error]" in l]
        check("no errors in the console", not errors, "; ".join(errors[:3]))
    finally:
        b.quit()


def make_save_reload(server):
    b = Browser(server.url)
    try:
        b.open(STEPPED)
        b.send({"cmd": "advance", "seconds": 8})
        check("stepped: the main menu", b.send({"cmd": "scene"})["index"] == HOME)
        b.wait("return window.paperdoll.status().pagesArrived", 60)
        b.send({"cmd": "tap", "handler": "HomeController.OnCharacterTapped"})
        b.send({"cmd": "advance", "seconds": 3})
        check("stepped: the doll maker", b.send({"cmd": "scene"})["index"] == DOLL_MAKER)
        b.send({"cmd": "tap", "handler": "DollSkinController.OnRandomSkin"})
        b.send({"cmd": "advance", "frames": 10})
        shot(b, "04-doll-made")
        b.send({"cmd": "tap", "handler": "DollSkinController.OnSaveTapped"})
        b.send({"cmd": "advance", "frames": 30})
        field = "Canvas/PopupDollName/Content/InputName"
        check("saving asks for a name", b.send({"cmd": "find", "path": field})["paths"] == [field])
        # The name through the page's text box: the tap focuses it, real keys go into it.
        b.send({"cmd": "tap", "path": field})
        b.send({"cmd": "advance", "frames": 2})
        focused = b.js("return document.activeElement && document.activeElement.id")
        check("the field's tap gives the page's text box the focus (a phone's keyboard)", focused == "pd-text", str(focused))
        box = b.driver.find_element("id", "pd-text")
        from selenium.webdriver.common.keys import Keys
        box.send_keys(Keys.BACKSPACE * 12)
        box.send_keys("Webby")
        b.send({"cmd": "advance", "frames": 3})
        text = (b.send({"cmd": "get", "path": field + "/Text"}).get("text") or "").rstrip("|")  # the caret
        check("typed keys reach the field", text == "Webby", str(text))
        shot(b, "05-named")
        b.send({"cmd": "tap", "handler": "DollNamePopup.StartSaving"})
        b.send({"cmd": "advance", "seconds": 3})
        check("saving goes on to the decoration scene", b.send({"cmd": "scene"})["index"] == DECORATION)
        saved = dolls(b)
        check("the doll is in the save", len(saved) == 1 and saved[0].get("characterName") == "Webby", str(saved)[:200])
        shot(b, "06-decoration")
        b.wait("return !window.paperdoll.status().storagePending", 30)

        b.driver.refresh()
        b.wait("return window.paperdoll && window.Module && Module.pdPage && Module.pdPage.startedAt", 90)
        b.send({"cmd": "advance", "seconds": 8})
        again = dolls(b)
        check("after a reload the doll is still saved", len(again) == 1 and again[0].get("characterName") == "Webby",
              str(again)[:200])
        b.wait("return window.paperdoll.status().pagesArrived", 60)
        b.send({"cmd": "tap", "handler": "HomeController.OnDollMakerTapped"})
        b.send({"cmd": "advance", "seconds": 3})
        found = b.send({"cmd": "find", "text": "Webby", "all": True})["paths"]
        check("after a reload the doll shows in the decoration scene's doll list", bool(found),
              str(b.send({"cmd": "scene"})))
        shot(b, "07-after-reload")
    finally:
        b.quit()


def closed_tab(server):
    b = Browser(server.url)
    profile = b.profile
    try:
        b.open(STEPPED)
        b.send({"cmd": "advance", "seconds": 2})
        b.wait("return !window.paperdoll.status().storagePending", 10)
        copies = b.status()["storageCopies"]
        # Written, then the browser killed as soon as the page reports the copy stored.
        t0 = time.monotonic()
        b.send({"cmd": "prefs-set", "key": "webClosedTab", "int": 41})
        b.wait("var s = window.paperdoll.status(); return s.storageCopies > %d && !s.storagePending" % copies, 30,
               step=0.01)
        figures["write to browser storage, seen by the test (ms)"] = round((time.monotonic() - t0) * 1000)
        figures["write to browser storage, measured in the page (ms)"] = b.status()["lastLatencyMs"]
        figures["flush delay (ms)"] = b.status()["flushDelayMs"]
        b.kill()
        b = Browser(server.url, profile=profile)
        b.open(STEPPED)
        kept = b.send({"cmd": "prefs-get", "key": "webClosedTab"})
        check("a write is kept by a browser killed right after its copy", kept.get("exists") and kept.get("value") == 41,
              str(kept))
    finally:
        b.quit()


def main():
    os.makedirs(SHOTS, exist_ok=True)
    server = Server()
    try:
        for part in (real_time_start, make_save_reload, closed_tab):
            try:
                part(server)
            except Exception:
                traceback.print_exc()
                check(part.__name__ + " ran to its end", False)
    finally:
        server.stop()
    for k, v in figures.items():
        print("figure: %s = %s" % (k, v))
    failed = sum(1 for _, ok in results if not ok)
    print("%d passed, %d failed" % (len(results) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Resident memory of the game on each main screen, each opened from the menu of a fresh game.

Starts the game in a real window (a private Xvfb display when DISPLAY is unset) with the
automation driver on its stdin, waits for the main menu, then opens the doll maker or the
decoration scene by tapping its button, and reads VmRSS after the
screen has settled. Prints one line per screen: "<screen> rss_mib=<n> hwm_mib=<n>".

    tools/measure/screen_memory.py [BINARY] [--headless]
"""
import json, os, random, subprocess, sys, tempfile, time

def run(route):
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    headless = "--headless" in sys.argv
    binary = args[0] if args else "build/release/paperdoll"
    env = dict(os.environ)
    xvfb = None
    if not headless and not env.get("DISPLAY"):
        disp = ":%d" % random.randint(200, 299)
        xvfb = subprocess.Popen(["Xvfb", disp, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env["DISPLAY"] = disp
        time.sleep(1)
    data = tempfile.mkdtemp()
    cmd = [binary, "--driver", "--data", data] + (["--headless"] if headless else [])
    game = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, env=env, text=True)
    ids = [0]

    def send(req):
        ids[0] += 1
        req["id"] = ids[0]
        game.stdin.write(json.dumps(req) + "\n")
        game.stdin.flush()
        while True:
            line = game.stdout.readline()
            if not line:
                raise SystemExit("the game closed its channel")
            ans = json.loads(line)
            if ans.get("id") == ids[0]:
                return ans

    def settle(seconds):
        if headless:
            send({"cmd": "advance", "seconds": seconds})
        else:
            time.sleep(seconds)
            send({"cmd": "ping"})

    def status():
        vals = {}
        with open("/proc/%d/status" % game.pid) as f:
            for line in f:
                k, _, v = line.partition(":")
                if k in ("VmRSS", "VmHWM"):
                    vals[k] = int(v.split()[0]) / 1024.0
        return vals

    def scene():
        return send({"cmd": "scene"}).get("index")

    def wait_scene(index, limit=20):
        end = time.time() + limit
        while scene() != index:
            if time.time() > end:
                raise SystemExit("scene %d never came" % index)
            settle(0.5)

    try:
        wait_scene(3)
        settle(2)
        report = []
        if route is None:
            report.append(("main_menu", status()))
        else:
            name, handler, index = route
            send({"cmd": "tap", "handler": handler})
            wait_scene(index); settle(3)
            report.append((name, status()))
        for name, s in report:
            print("%s rss_mib=%.1f hwm_mib=%.1f" % (name, s["VmRSS"], s["VmHWM"]))
        send({"cmd": "quit"})
    finally:
        try:
            game.wait(timeout=5)
        except subprocess.TimeoutExpired:
            game.kill()
        if xvfb:
            xvfb.kill()

def main():
    # Each screen in a fresh game reached from the menu, as a player opens it.
    for route in (None, ("doll_maker", "HomeController.OnCharacterTapped", 1),
                  ("decoration", "HomeController.OnDollMakerTapped", 2)):
        run(route)

main()

#!/usr/bin/env python3
"""Reads Google Benchmark JSON files and prints every figure against its target.

    tools/measure/bench_table.py TARGETS.json RESULT.json [RESULT.json ...]

Each benchmark gets one line: its name, its real time (and the counter its target names), the
target and whether it is met. A benchmark that stopped with an error is listed as FAILED with
its message; the exit code is 1 when any target is missed or any benchmark failed.
"""
import json, sys

SCALE = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}  # to microseconds


def fmt_time(us):
    if us >= 1e3:
        return "%.2f ms" % (us / 1e3)
    if us >= 1:
        return "%.2f us" % us
    return "%.0f ns" % (us * 1e3)


def main():
    targets = json.load(open(sys.argv[1]))
    rows, bad = [], 0
    for path in sys.argv[2:]:
        try:
            doc = json.load(open(path))
        except (OSError, ValueError) as e:
            rows.append((path, "unreadable: %s" % e, "", "FAILED"))
            bad += 1
            continue
        for b in doc.get("benchmarks", []):
            if b.get("run_type") == "aggregate":
                continue
            name = b["name"]
            t = targets.get(name)
            if b.get("error_occurred"):
                rows.append((name, b.get("error_message", "error"), "", "FAILED"))
                bad += 1
                continue
            real_us = b["real_time"] * SCALE.get(b.get("time_unit", "ns"), 1e-3)
            figure = fmt_time(real_us)
            target, verdict = "", ""
            if t:
                if "counter" in t:
                    value = b.get(t["counter"])
                    figure += "  %s=%s" % (t["counter"], "%.1f" % value if value is not None else "?")
                    target = "%s <= %g" % (t["counter"], t["max"])
                    ok = value is not None and value <= t["max"]
                else:
                    limit_us = t["max"] * SCALE[t["unit"]]
                    target = "< %g %s" % (t["max"], t["unit"])
                    ok = real_us < limit_us
                verdict = "ok" if ok else "MISSED"
                bad += 0 if ok else 1
            rows.append((name, figure, target, verdict))
    w = [max(len(r[i]) for r in rows + [("benchmark", "figure", "target", "")]) for i in range(3)]
    print()
    print("%-*s  %-*s  %-*s  %s" % (w[0], "benchmark", w[1], "figure", w[2], "target", "verdict"))
    for r in rows:
        print("%-*s  %-*s  %-*s  %s" % (w[0], r[0], w[1], r[1], w[2], r[2], r[3]))
    missing = [k for k in targets if not k.startswith("_") and not any(r[0] == k for r in rows)]
    for k in missing:
        print("%-*s  %-*s  %-*s  %s" % (w[0], k, w[1], "(not run)", w[2], "", ""))
    return 1 if bad else 0


sys.exit(main())

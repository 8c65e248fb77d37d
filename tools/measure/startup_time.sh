#!/usr/bin/env bash
# Start-up as a player times it: launches the game in a real window (a private Xvfb display
# when DISPLAY is unset) RUNS times on a fresh profile and reads the game's own "first frame of
# scene N on screen T ms after launch" lines (counted from the process start). Prints the median
# of each: splash (scene 0) and main menu (scene 3).
#   tools/measure/startup_time.sh [BINARY] [RUNS]
set -euo pipefail
bin="${1:-build/release/paperdoll}"
runs="${2:-5}"
cleanup() { kill "${xvfb:-}" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  disp=":$((300 + RANDOM % 100))"
  Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$disp"
  sleep 1
fi
splash=(); menu=()
for _ in $(seq "$runs"); do
  data="$(mktemp -d)"
  log="$data/stderr.txt"
  "$bin" --data "$data" --seconds 6 2>"$log" >/dev/null || true
  s="$(sed -n 's/.*first frame of scene 0 on screen \([0-9]*\) ms.*/\1/p' "$log" | head -1)"
  m="$(sed -n 's/.*first frame of scene 3 on screen \([0-9]*\) ms.*/\1/p' "$log" | head -1)"
  splash+=("${s:-nan}"); menu+=("${m:-nan}")
  rm -rf "$data"
done
python3 - "${splash[*]}" "${menu[*]}" <<'PY'
import statistics, sys
for name, vals in (("splash_ms", sys.argv[1]), ("main_menu_ms", sys.argv[2])):
    v = [float(x) for x in vals.split() if x != "nan"]
    print("%s median=%s all=%s" % (name, "%.0f" % statistics.median(v) if v else "none", vals))
PY

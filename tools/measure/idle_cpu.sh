#!/usr/bin/env bash
# Measures what a still screen costs: starts the game in a real window (under a private Xvfb
# display when no DISPLAY is given), waits until the main menu has settled, then reads the
# process's CPU time over a window of seconds. Prints "idle_cpu_percent=<n>" (of one core).
#   tools/measure/idle_cpu.sh [BINARY] [SETTLE_S] [WINDOW_S]
set -euo pipefail
bin="${1:-build/release/paperdoll}"
settle="${2:-9}"
window="${3:-10}"
data="$(mktemp -d)"
cleanup() { kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$data"; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  disp=":$((90 + RANDOM % 100))"
  Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$disp"
  sleep 1
fi
"$bin" --data "$data" >/dev/null 2>&1 &
game=$!
sleep "$settle"
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz="$(getconf CLK_TCK)"
t0="$(ticks)"; s0="$(date +%s.%N)"
sleep "$window"
t1="$(ticks)"; s1="$(date +%s.%N)"
python3 -c "print('idle_cpu_percent=%.1f' % (100.0 * ($t1 - $t0) / $hz / ($s1 - $s0)))"

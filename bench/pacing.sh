#!/usr/bin/env bash
# Frame pacing of the program in a window: CPU use and presents per second on the title
# screen, in a 1280x720 window on a private Xvfb display, for each renderer and vsync setting.
#   bench/pacing.sh [PROGRAM] [SECONDS]     (default build/pellamoor, 10 s measured per row)
# Needs Xvfb and a C compiler. Presents are counted by a preloaded wrapper of
# SDL_RenderPresent (bench/present_counter.c); CPU is the program's user + system time from
# /proc, all threads, and the X server's beside it. Not a test: it prints figures.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/pellamoor}")
seconds=${2:-10}
warmup=8  # the opening animation, then the title screen
work=$(mktemp -d)
# The X server and the row's program, once started; whatever ends the script stops them.
xvfb=""
pid=""
stop() {
  if [ -n "$pid" ]; then kill -TERM "$pid" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop EXIT

cc -O2 -shared -fPIC -o "$work/present_counter.so" bench/present_counter.c -ldl

# Xvfb picks a free display and writes its number when it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
read -r -t 10 number <"$work/display"
export DISPLAY=":$number"

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }

row() {
  local label=$1; shift
  rm -f "$work/count"
  env -u SDL_RENDER_VSYNC "$@" SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/present_counter.so" \
    PELLAMOOR_PRESENT_COUNT="$work/count" \
    "$program" --size 1280x720 --offline --writable "$work/data" >/dev/null 2>&1 &
  pid=$!
  sleep "$warmup"
  local c0 x0 p0 t0 c1 x1 p1 t1
  c0=$(cpu $pid); x0=$(cpu $xvfb); read -r p0 t0 <"$work/count"
  sleep "$seconds"
  c1=$(cpu $pid); x1=$(cpu $xvfb); read -r p1 t1 <"$work/count"
  kill -TERM $pid; wait $pid || true
  pid=""
  awk -v l="$label" -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v p=$((p1 - p0)) -v t0="$t0" \
      -v t1="$t1" -v s="$seconds" -v hz="$ticks" \
      'BEGIN { printf "| %s | %.0f %% | %.0f %% | %.1f |\n", l, 100 * c / hz / s, 100 * x / hz / s, p / (t1 - t0) }'
}

echo "| renderer | program CPU (one core = 100 %) | Xvfb CPU | presents/s |"
echo "|---|---:|---:|---:|"
row "software" SDL_RENDER_DRIVER=software
row "software, SDL_RENDER_VSYNC=0" SDL_RENDER_DRIVER=software SDL_RENDER_VSYNC=0
row "default (OpenGL on Mesa's CPU rasteriser)" -u SDL_RENDER_DRIVER
row "default, SDL_RENDER_VSYNC=0" -u SDL_RENDER_DRIVER SDL_RENDER_VSYNC=0

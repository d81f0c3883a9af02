#!/usr/bin/env bash
# Idle cost of the window under a virtual display: time to the first visible window, resident and
# anonymous memory 2 s after it opened, and processor time over 10 s once the opening deal has
# landed. Builds the Release game first (through scripts/bench's build folder).
#   bench/window_idle.sh [other-program args...]   also measures that program the same way, in the
#                                                   same run and on the same display (e.g. sol)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPIDER_TESTS=OFF -DSPIDER_BENCH=ON >/dev/null
cmake --build "$build" --target spider >/dev/null

settle="${SETTLE_SECONDS:-6}"   # the deal lands in about four seconds of play
window="${IDLE_SECONDS:-10}"
work="$(mktemp -d)"
display=":$(( 90 + RANDOM % 400 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
status() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }

# measure NAME COMMAND...: prints one line of figures.
measure() {
    local name="$1"; shift
    local home="$work/home-$name"; mkdir -p "$home"
    local t0 t1 pid
    t0=$(date +%s%N)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" SPIDER_DATA_DIR="$home/data" \
        GSETTINGS_BACKEND=memory "$@" >"$work/$name.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$name: exited before showing a window" >&2; cat "$work/$name.log" >&2; return 1; }
        sleep 0.002
    done
    t1=$(date +%s%N)
    sleep 2
    local rss anon
    rss=$(status "$pid" VmRSS); anon=$(status "$pid" RssAnon)
    sleep "$(( settle > 2 ? settle - 2 : 0 ))"
    local c0 c1
    c0=$(cpu_ticks "$pid"); sleep "$window"; c1=$(cpu_ticks "$pid")
    local threads; threads=$(status "$pid" Threads)
    kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
    awk -v n="$name" -v w=$(( (t1 - t0) / 1000000 )) -v r="$rss" -v a="$anon" -v c=$(( c1 - c0 )) -v hz="$ticks" \
        -v s="$window" -v th="$threads" 'BEGIN {
        printf "%-8s first window %5d ms   resident %6.1f MB   anonymous %6.1f MB   idle cpu %6.2f s in %d s (%5.1f%% of a core)   threads %d\n",
               n, w, r / 1024, a / 1024, c / hz, s, 100 * c / hz / s, th }'
}

measure spider "$build/app/spider"
if [ "$#" -gt 0 ]; then measure "$(basename "$1")" "$@"; fi

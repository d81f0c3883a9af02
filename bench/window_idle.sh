#!/usr/bin/env bash
# Cost of the window under a virtual display, for the game and, in the same run and on the same
# display, another program (e.g. sol). Each program starts twice, and the second start is reported
# (the first fills caches and, with a deal from the stock, leaves a game to resume). Figures of that start: time
# to the first visible window and to the table shown, processor from start to the table shown,
# resident and anonymous memory once the table shows and its deal has landed, processor and the
# main thread's wake-ups over 10 s at rest, and processor per frame while a card is dragged.
# Builds the Release game first (through scripts/bench's build folder, or $BENCH_BUILD).
#   bench/window_idle.sh [other-program args...]
# The table counts as shown when the window's bottom strip holds something other than one colour
# (the game's bottom bar, the other's status bar): the game's loading logo leaves it plain.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPIDER_TESTS=OFF -DSPIDER_BENCH=ON >/dev/null
cmake --build "$build" -j3 --target spider >/dev/null

settle="${SETTLE_SECONDS:-5}"   # the deal lands in about four seconds of play
window="${IDLE_SECONDS:-10}"
moves="${DRAG_MOVES:-120}"      # pointer moves of the drag, one a frame at 60 a second
work="$(mktemp -d)"
# A display number no other server holds: a client of another server would measure that one.
n=$(( 90 + RANDOM % 400 )); while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$(( 90 + RANDOM % 400 )); done
display=":$n"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Processor of the threads alive now, in nanoseconds: ticks are too coarse for a drag of 2 s.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
status() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
# A wake-up: the main thread blocked and was woken (being preempted is none).
switches() { awk '$1 == "voluntary_ctxt_switches:" {print $2}' "/proc/$1/status"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Whether the bottom strip of window $1 holds more than one colour. MIFF, not PNG: encoding a PNG
# takes over a second, and the game goes on working meanwhile (its deal), which would count as start.
table_shown() {
    import -window "$1" miff:- 2>/dev/null |
        convert - -gravity south -crop 100%x6%+0+0 +repage -format '%[fx:standard_deviation > 0.02 ? 1 : 0]' info: 2>/dev/null |
        grep -q 1
}

# run NAME HOME COMMAND...: one start; sets the figures below.
run() {
    local name="$1" home="$2"; shift 2
    mkdir -p "$home"
    local t0 pid wid
    t0=$(now_ms)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" SPIDER_DATA_DIR="$home/data" \
        GSETTINGS_BACKEND=memory "$@" >>"$work/$name.log" 2>&1 &
    pid=$!
    until wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [ -n "$wid" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "$name: exited before showing a window" >&2; cat "$work/$name.log" >&2; return 1; }
        sleep 0.002
    done
    first_window=$(( $(now_ms) - t0 ))
    local deadline=$(( $(now_ms) + 30000 )) seen seen_cpu
    # Time and processor as they were when the picture that first shows the table was taken.
    until seen=$(now_ms); seen_cpu=$(cpu_ticks "$pid"); table_shown "$wid"; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "$name: no table within 30 s" >&2; return 1; }
        sleep 0.01
    done
    table_ms=$(( seen - t0 ))
    start_cpu=$seen_cpu
    sleep "$settle"
    rss=$(status "$pid" VmRSS); anon=$(status "$pid" RssAnon)
    local c0 c1 w0 w1
    c0=$(cpu_ticks "$pid"); w0=$(switches "$pid"); sleep "$window"; c1=$(cpu_ticks "$pid"); w1=$(switches "$pid")
    idle_cpu=$(( c1 - c0 )); wakeups=$(( w1 - w0 ))
    threads=$(status "$pid" Threads)
    # A drag: press on a card, move back and forth a frame apart, release.
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    local x0=$(( WIDTH * drag_x / 100 )) y0=$(( HEIGHT * drag_y / 100 )) i dx
    xdotool mousemove --window "$wid" "$x0" "$y0"
    sleep 0.3
    c0=$(cpu_ns "$pid")
    xdotool mousedown 1
    for i in $(seq "$moves"); do
        dx=$(( (i % 60) < 30 ? (i % 30) * 6 : (30 - i % 30) * 6 ))
        xdotool mousemove --window "$wid" $(( x0 + dx )) $(( y0 + dx ))
        sleep 0.016
    done
    xdotool mouseup 1
    c1=$(cpu_ns "$pid")
    drag_cpu=$(( c1 - c0 ))
    # The first start leaves a game to resume: the drag ends where it began, so it made no move,
    # and a deal from the stock is a move every deal allows.
    if [ "$leave_move" = 1 ]; then
        xdotool mousemove --window "$wid" $(( WIDTH * stock_x / 100 )) $(( HEIGHT * stock_y / 100 )) click 1
        sleep 2
    fi
    kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
}

# measure NAME DRAG_X% DRAG_Y% STOCK_X% STOCK_Y% COMMAND...: two starts on one home; prints the second.
measure() {
    local name="$1"; drag_x="$2"; drag_y="$3"; stock_x="$4"; stock_y="$5"; shift 5
    local home="$work/home-$name"
    leave_move=1 run "$name" "$home" "$@"
    local first_table=$table_ms
    leave_move=0 run "$name" "$home" "$@"
    awk -v n="$name" -v w="$first_window" -v t="$table_ms" -v ft="$first_table" -v sc="$start_cpu" -v r="$rss" -v a="$anon" \
        -v c="$idle_cpu" -v wk="$wakeups" -v hz="$ticks" -v s="$window" -v th="$threads" -v d="$drag_cpu" -v m="$moves" 'BEGIN {
        printf "%-6s window %5d ms  table %5d ms (first run %5d)  cpu to table %5d ms  resident %5.1f MB  anonymous %5.1f MB\n",
               n, w, t, ft, 1000 * sc / hz, r / 1024, a / 1024
        printf "%-6s rest: cpu %.2f s in %d s (%.2f%% of a core), %.1f wake-ups/s, %d threads   drag: %.2f ms cpu a frame (%d moves)\n",
               n, c / hz, s, 100 * c / hz / s, wk / s, th, d / 1e6 / m, m }'
}

# Where a card and the stock lie, in % of the window: the game's first column's face-up card and
# its stock at the top right, the other's (Klondike) first column and its stock at the top left.
measure spider 6 30 94 17 "$build/app/spider"
if [ "$#" -gt 0 ]; then
    measure "$(basename "$1")" "${OTHER_DRAG_X:-7}" "${OTHER_DRAG_Y:-50}" "${OTHER_STOCK_X:-7}" "${OTHER_STOCK_Y:-20}" "$@"
fi

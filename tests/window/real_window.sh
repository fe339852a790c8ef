#!/usr/bin/env bash
# real_window.sh BUILD_FOLDER: runs the game as a player does, in a real window on an X server of its own.
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
game= server=
trap 'kill $game $server 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# Without its configuration ALSA finds no device, so the game has to play on in silence.
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null

fail() {
    echo "FAILED: $1"
    cat game.log
    exit 1
}

# await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.02
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Tumbleyard$'); }

# pixel_is X Y COLOUR: the server keeps its screen of 1280x720 in a file that ends with the pixels, each as blue,
# green, red and a spare byte.
pixel_is() {
    local offset=$(($(stat -c %s Xvfb_screen0) - (1280 * (720 - $2) - $1) * 4))
    [[ $(od -An -tx1 -j "$offset" -N 3 Xvfb_screen0) == " ${3:4:2} ${3:2:2} ${3:0:2}" ]]
}

centre_is() { pixel_is 640 360 "$1"; }

centre_is_lit() { ! centre_is 000000; }

# The colour of the bars beside a picture that does not fit the window's shape.
bar=1a1426

start() {
    "$1" >game.log 2>&1 &
    game=$!
    await "the window" find_window
}

close() {
    "$build/close-window" "$window"
    wait "$game" || fail "closing the window gave exit code $?"
    game=
    if grep -q '^error' game.log; then fail "the game logged an error"; fi
    [[ $(grep -cE 'audio device|ALSA|ALSOFT' game.log) == 1 ]] || fail "that is not one line about the audio device"
}

echo "With no display, it says so in one line"
if "$build/tumbleyard" >game.log 2>&1; then fail "it exited with 0"; fi
[[ $(wc -l <game.log) == 1 && $(<game.log) == *display* ]] || fail "that is not one line about the display"

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$scratch" -nolisten tcp -noreset 3>display 2>server.log &
server=$!
await "the X server" test -s display
export DISPLAY=:$(<display)

echo "Without its content, it says what is missing and stops"
# The program plays whatever content lies beside it.
cp "$build/tumbleyard" .
if timeout 20 ./tumbleyard >game.log 2>&1; then fail "it exited with 0"; fi
[[ $(wc -l <game.log) == 1 && $(<game.log) == *"content is missing: $scratch/content does not exist" ]] ||
    fail "that is not one line about the missing content"

echo "It takes a click and a key, and lets go of a held key or button when it loses the focus"
ln -s "$here/content" .
start ./tumbleyard
await "the red curtain" centre_is ff0000
xdotool windowfocus --sync "$window" mousemove --window "$window" 50 50 click 1
await "the click" centre_is 00ff00
xdotool key space
await "the key" centre_is 0000ff
stick_is() { pixel_is 200 520 "$1"; }
await "the stick" stick_is ff00ff
xdotool keydown Right
await "the stick to tilt" stick_is ffff00
xdotool windowfocus "$(xwininfo -root | awk '/Window id/ {print $4}')"
await "the stick to come back without the focus" stick_is ff00ff
xdotool keyup Right
xdotool windowfocus --sync "$window" keydown Right
await "the stick to tilt again" stick_is ffff00
xdotool keyup Right
await "the stick to come back" stick_is ff00ff
xdotool mousemove --window "$window" 200 520 mousedown 1 sleep 0.1 mousemove --window "$window" 320 520
await "the stick to follow the mouse" stick_is ffff00
xdotool windowfocus "$(xwininfo -root | awk '/Window id/ {print $4}')"
await "the stick to let go of the mouse without the focus" stick_is ff00ff
xdotool mouseup 1
close

echo "The game itself opens, draws, and knows when it is closed"
started=$(date +%s%N)
start "$build/tumbleyard"
await "a picture" centre_is_lit
echo "The first picture came $((($(date +%s%N) - started) / 1000000)) ms after the start"
await "the hub" pixel_is 488 300 2cc4b0

echo "It keeps its picture whole in a window of any shape, and a click lands where it is aimed"
xdotool windowsize "$window" 1280 360
wide() { pixel_is 100 180 $bar && pixel_is 1200 180 $bar && ! pixel_is 640 180 $bar; }
await "bars beside the picture" wide
xdotool windowsize "$window" 480 640
tall() { pixel_is 240 50 $bar && pixel_is 240 600 $bar && ! pixel_is 240 320 $bar; }
await "bars above and below the picture" tall
# The middle of Plinkard's card, which lies at 640, 370 in a window of 1280x720.
xdotool windowfocus --sync "$window" mousemove --window "$window" 240 279 click 1
xdotool windowsize "$window" 1280 720
# The sky in the picture of Plinkard's first lesson.
await "Plinkard's first level" pixel_is 900 220 d8f3ff

echo "Closed in the middle of a level, it ends cleanly and its saves stay whole"
close
[[ $(tail -1 data/Tumbleyard/events.jsonl) == *'"SceneAppExit":"Plinkard"'* ]] || fail "it did not note its exit"
cp data/Tumbleyard/{Progress,Setting}.gd .
start "$build/tumbleyard"
await "the hub" pixel_is 488 300 2cc4b0
close
if grep -q 'Failed to load' game.log; then fail "the saves could not be read back"; fi
cmp -s Progress.gd data/Tumbleyard/Progress.gd && cmp -s Setting.gd data/Tumbleyard/Setting.gd ||
    fail "the saves were replaced"

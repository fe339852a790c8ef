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

# The server keeps its screen in a file that ends with the pixels, each as blue, green, red and a spare byte.
centre_is() {
    local offset=$(($(stat -c %s Xvfb_screen0) - (1280 * 360 - 640) * 4))
    [[ $(od -An -tx1 -j "$offset" -N 3 Xvfb_screen0) == " ${1:4:2} ${1:2:2} ${1:0:2}" ]]
}

centre_is_lit() { ! centre_is 000000; }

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

echo "It takes a click and a key"
# The program plays whatever content lies beside it.
cp "$build/tumbleyard" .
ln -s "$here/content" .
start ./tumbleyard
await "the red curtain" centre_is ff0000
xdotool windowfocus --sync "$window" mousemove --window "$window" 50 50 click 1
await "the click" centre_is 00ff00
xdotool key space
await "the key" centre_is 0000ff
close

echo "The game itself opens, draws, and knows when it is closed"
started=$(date +%s%N)
start "$build/tumbleyard"
await "a picture" centre_is_lit
echo "The first picture came $((($(date +%s%N) - started) / 1000000)) ms after the start"
close
grep -q SceneAppExitEvent data/Tumbleyard/events.jsonl || fail "the game did not note its exit"

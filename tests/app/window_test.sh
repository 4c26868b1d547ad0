#!/usr/bin/env bash
# Runs the real game, whose path is the argument, on the display that xvfb-run provides.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$folder"' EXIT
cd "$folder"
export XDG_DATA_HOME=$folder SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null # No sound card.
# No D-Bus either: opening the sound device, the sound library's D-Bus client would start dbus-launch, which
# under the sanitizers now and then never answered, so the game hung before its first save.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$folder/no-bus
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "$1" >&2 && exit 1; }

eventually() {
  for _ in {1..300}; do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "never came true: $*"
}

refuses() {
  ! "${@:2}" 2>errors || fail "it ran, though it should have said: $1"
  [[ $(wc -l <errors) == 1 && $(<errors) == "rumika: $1"* ]] || fail "not one clear line: $(<errors)"
}

refuses "there is no display" env -u DISPLAY "$game"
cp "$game" .
refuses "a picture file is missing" ./rumika
ln -s "$(dirname "$game")/art" .
cp -rL "$(dirname "$game")/audio" .
rm audio/voice/02-*.ogg
refuses "a sound file is missing" ./rumika
rm rumika

# A browser that only notes what it was asked to open.
mkdir bin
cat >bin/xdg-open <<END
#!/bin/sh
echo "\$1" >"$folder/opened"
END
chmod +x bin/xdg-open

PATH=$folder/bin:$PATH "$game" &
player=$!
eventually grep -qs "savedflag = 1" rumika/save.txt
window=$(xdotool search --onlyvisible --pid "$player")

# At this size the screen area is 600 x 400, 200 from the left, and the maker-page button lies at (254, 382).
xdotool windowsize --sync "$window" 1000 400
xdotool mousemove --window "$window" 254 382 sleep 0.5 click 1
eventually grep -qs "/app.html" opened

xdotool key Escape
wait "$player" || fail "Escape gave the exit status $?"

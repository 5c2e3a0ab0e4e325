#!/usr/bin/env bash
# Makes the pictures in docs/images from the real programs, on an X server of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

install_packages "${test_packages[@]}" imagemagick
configure check
quietly cmake --build --preset check

images=$PWD/docs/images
built=$PWD/build/check
scratch=$(mktemp -d)
trap 'kill $(jobs -p); rm -rf "$scratch"' EXIT
mkdir -p "$images"
cp data/* "$scratch"
cd "$scratch"

# On this desktop the window opens at twice the PC's size.
Xvfb -displayfd 1 -screen 0 1600x1200x24 -noreset >display 2>/dev/null &
until [[ -s display ]]; do sleep 0.1; done
export DISPLAY=:$(<display) SDL_VIDEODRIVER=x11

start() {
    "$built/bin/$1" >/dev/null &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "^$1\$")
    xdotool windowfocus --sync "$window"
}

# shoot SECONDS NAME [OPTION...] takes the picture after a while.
shoot() {
    sleep "$1"
    import -window "$window" "${@:3}" +repage -strip "$images/$2.png"
}

stop() {
    kill "$program"
    wait "$program" || true
}

start netdemo
xdotool mousemove --window "$window" 620 340 click 1
shoot 1 netdemo -crop 942x415+0+0
stop

start salesman
shoot 10 salesman
stop

start sinefit
xdotool type waves.xyd
xdotool key Return g
shoot 14 fitter-chart
xdotool key f
shoot 1 fitter-history
stop

# The toolkit's picture has the PC's own pixels, which are taller than wide.
"$built/tools/draw_controls" "$images/controls.png"
mogrify -scale '1280x960!' -strip "$images/controls.png"

#!/usr/bin/env bash
# Starts the controls demo on its own X server, photographs the screen and checks pixels that
# only the drawn controls produce: maroon faces, the two bevel shades of the command buttons,
# the gradient rows and frame of the About button, and the champion caption's aqua text.
#   demo_screenshot.sh DEMO_EXECUTABLE [KEEP_PNG]
set -euo pipefail

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done

demo=$1
keep=${2:-}
export QT_QPA_PLATFORM=xcb # the suite may run with offscreen widgets; this test needs X
# shellcheck source=../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
work=$(mktemp -d)
on_exit "rm -rf '$work'"
# A session bus, as on a desktop: without one, the demo's first text has libdbus start one
# (dbus-launch) that outlives the test.
session_bus_start
xvfb_start 800x600x24
start_tied demo_pid "$demo"

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tavrel controls$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y of the client area (no frame)

failures=()
check() { # name x y expected-hex (RRGGBB), coordinates in the window
    local got
    got=$(convert "$work/shot.png" -format "%[hex:p{$(($2 + X)),$(($3 + Y))}]" info: | cut -c1-6)
    [ "${got^^}" = "${4^^}" ] || failures+=("$1 at $2,$3: $got, expected $4")
}

# The window paints asynchronously after it is mapped: try again until it settles.
for attempt in $(seq 1 40); do
    import -window root "$work/shot.png"
    failures=()
    check "window ground" 5 470 800000
    check "BtFacile face" 491 92 800000
    check "BtFacile light bevel, top ring" 500 80 C04040
    check "BtFacile light bevel, second ring" 500 81 C04040
    check "BtFacile dark bevel, bottom ring" 500 104 400000
    check "BtFacile dark bevel, right ring" 608 90 400000
    check "BtQuitter light bevel, left ring" 488 436 C04040
    check "BtApropos frame, top" 280 424 FFFFB3
    check "BtApropos frame, bottom" 280 448 616161
    check "BtApropos gradient row 2" 269 426 F3F300
    check "BtApropos gradient row 12" 269 436 C0C000
    check "BtApropos gradient row 22" 269 446 8C8C00
    aqua=$(convert "$work/shot.png" -crop "211x21+$((264 + X))+$((8 + Y))" +repage \
        -fill white -opaque '#00FFFF' -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:)
    [ "$aqua" -gt 20 ] || failures+=("LabChampion: $aqua aqua pixels")
    [ ${#failures[@]} -eq 0 ] && break
    sleep 0.25
done

[ -n "$keep" ] && cp "$work/shot.png" "$keep"
if [ ${#failures[@]} -ne 0 ]; then
    printf '%s\n' "${failures[@]}"
    exit 1
fi
echo "screenshot checks passed ($attempt attempt(s), $aqua aqua pixels in the champion caption)"

#!/usr/bin/env bash
# Real X drags under an Xvfb of their own. A drag released over another program's window is
# cancelled, even where the game's board lies beneath it: a second window (a second copy of the
# game) is moved over the game's first row and a drag from the game's palette is released on
# it; the hole under it must stay empty, and once that window is gone the same drag fills the
# hole. Then keys pressed during a drag do nothing, and act again once it is over.
# Usage: e2e_recouvert.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$(dirname "$0")/../../tools/jeu_xvfb.sh"
outils_requis Xvfb xdotool import
dossier_de_travail

mkdir "$work/jeu" "$work/autre"
cp "$jeu" "$work/jeu/tavrel"
cp "$jeu" "$work/autre/tavrel"
session_bus_start
demarre_xvfb "$work"
lance_jeu "$work/jeu/tavrel"
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#C0C0C0" # row 1 open, empty
ours="$(xdotool search --onlyvisible --name '^Tavrel$' | head -1)"

# The other window: its bottom edge between the game's row 1 (y 374 to 399) and its palette
# (from y 422), so that it hides hole 1,1 and leaves the palette pegs in view.
start_tied autre_pid "$work/autre/tavrel" >"$work/autre/jeu.log" 2>&1
autre=""
autre_visible() {
    autre="$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | grep -vx "$ours" | head -1 || true)"
    [ -n "$autre" ]
}
wait_for 30 autre_visible || { echo "FAIL: no second window"; cat "$work/autre/jeu.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$autre" | sed 's/^/AUTRE_/')"
xdotool windowmove "$autre" $((X0 + 40)) $((Y0 + 410 - AUTRE_HEIGHT))
xdotool windowraise "$autre"
couvert=""
for _ in $(seq 50); do
    couleur="$(pixel "$(trou_x 1 1)" "$(trou_y 1 1)")"
    [ "$couleur" != "#C0C0C0" ] && { couvert=1; break; }
    sleep 0.1
done
[ -n "$couvert" ] || { echo "FAIL: the other window does not cover hole 1,1"; exit 1; }
[ "$(pixel "$(pion_x 1)" "$(pion_y 1)")" = "#FFFFFF" ] ||
    { echo "FAIL: the other window hides the palette"; exit 1; }
echo "hole 1,1 covered by another window ($couleur there)"

# The game judges a release by the window under the pointer when it takes the release, so the
# other window stays until the game has taken it. Keys follow the release in the game's queue:
# once five Tabs have moved the focus from "Nouvelle partie" to "Quitter" (in view below the
# other window), the release is behind us. Five Shift+Tabs bring the focus back afterwards.
quitter_vu() {
    ecran
    convert "$jeu_work/ecran.png" -crop "120x24+$((X0 + 488))+$((Y0 + 424))" +repage -format '%#' info:
}
avant="$(quitter_vu)"
focus_sur_quitter() { [ "$(quitter_vu)" != "$avant" ]; }
xdotool windowfocus --sync "$ours"
xdotool mousemove $((X0 + $(pion_x 1))) $((Y0 + $(pion_y 1))) mousedown 1 \
    mousemove $((X0 + $(trou_x 1 1) - 4)) $((Y0 + $(trou_y 1 1))) \
    mousemove $((X0 + $(trou_x 1 1))) $((Y0 + $(trou_y 1 1))) mouseup 1 key Tab Tab Tab Tab Tab
wait_for 5 focus_sur_quitter || { echo "FAIL: the game did not take the keys after the release"; exit 1; }
# shellcheck disable=SC2154 # set by start_tied
kill "$autre_pid"
wait "$autre_pid" 2>/dev/null || true
vu=""
trou_revele() {
    vu="$(pixel "$(trou_x 1 1)" "$(trou_y 1 1)")"
    [ "$vu" = "#C0C0C0" ] || [ "$vu" = "#FFFFFF" ]
}
wait_for 5 trou_revele || true
[ "$vu" = "#C0C0C0" ] || { echo "FAIL: the drag released over another window dropped ($vu)"; exit 1; }
echo "released over another window: cancelled"
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab

glisse 1 1 1
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#FFFFFF"
echo "the same drag with the hole in view: dropped"

# Space during a drag, with "Nouvelle partie" focused: no new game, and the drop lands.
xdotool mousemove $((X0 + $(pion_x 2))) $((Y0 + $(pion_y 2))) mousedown 1 \
    mousemove $((X0 + $(trou_x 1 2) - 4)) $((Y0 + $(trou_y 1 2))) key space key Return \
    mousemove $((X0 + $(trou_x 1 2))) $((Y0 + $(trou_y 1 2))) mouseup 1
attend_pixel "$(trou_x 1 2)" "$(trou_y 1 2)" "#FFFF00"
[ "$(pixel "$(trou_x 1 1)" "$(trou_y 1 1)")" = "#FFFFFF" ] ||
    { echo "FAIL: a key pressed during the drag started a new game"; exit 1; }
echo "keys pressed during a drag: nothing"
# The same key once the drag is over: a new game empties the row.
xdotool key space
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#C0C0C0"
echo "the same key after the drag: a new game"
kill -0 "$jeu_pid" || { echo "FAIL: the game ended"; exit 1; }

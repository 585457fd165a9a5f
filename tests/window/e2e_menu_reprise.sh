#!/usr/bin/env bash
# A game dropped by a level button is taken back, with real X events under the game's own Xvfb:
# two rows and a peg played at NORMAL (A), "Niveau Facile" clicked and a peg played (B); the
# window's menu, opened by a right click on its background, brings A back pixel for pixel with
# "Reprendre la partie", and Ctrl+Z then B. A right press on a filled hole of the open row empties
# the hole and opens no menu. Every game takes one number (numero_fixe), so the rows played never
# win.
# Usage: e2e_menu_reprise.sh <path to the tavrel executable>
#
# With TAVREL_CAPTURE_MENU=<file.png>, the menu as it shows over a NORMAL game, "Reprendre la
# partie" under the keyboard, is also saved there (the window and the menu), e.g.
#   TAVREL_CAPTURE_MENU=/tmp/menu.png tests/window/e2e_menu_reprise.sh build/bin/tavrel
# (docs/menu.png, with the window's sizes shown, is made by tools/make_taille_screenshots.sh).
set -euo pipefail
jeu="$1"
capture="${TAVREL_CAPTURE_MENU:-}"
[ -z "$capture" ] || capture="$(cd "$(dirname "$capture")" && pwd)/$(basename "$capture")"
ici="$(dirname "$0")"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
# shellcheck source=menu_jeu.sh
. "$ici/menu_jeu.sh"
outils_requis Xvfb xdotool xwininfo import convert compare identify
dossier_de_travail
copie_jeu "$jeu"
numero_fixe
session_bus_start
demarre_xvfb "$work"
lance_jeu_fixe "$work/tavrel"
xdotool windowfocus --sync "$fenetre"

# The row's pegs, dragged from the palette.
rangee_glissee() { # row, then five palette numbers
    local r="$1" c=1 k
    shift
    for k in "$@"; do
        glisse "$k" "$r" "$c"
        c=$((c + 1))
    done
}
# Once scored, a row that does not win opens the next one.
ouverte() {
    wait_for 10 rangee_ouverte "$1" ||
        { echo "FAIL: row $(($1 - 1)) did not open row $1 (won? message boxes: $(fenetres '^Tavrel$'))"; exit 1; }
}

# A: NORMAL, row 1 dragged, row 2 typed, one peg dragged into row 3.
rangee_glissee 1 4 2 3 4 5
ouverte 2
xdotool key --delay 40 1 2 3 5 6
ouverte 3
glisse 6 3 2
attend_pixel "$(trou_x 3 2)" "$(trou_y 3 2)" "#000000"
loin
photo_stable "$work/A.png"

# B: "Niveau Facile", a yellow peg in hole 3 of its first row.
xdotool mousemove $((X0 + 488 + 60)) $((Y0 + 80 + 12)) click 1
glisse 2 1 3
attend_pixel "$(trou_x 1 3)" "$(trou_y 1 3)" "#FFFF00"
loin
photo_stable "$work/B.png"
[ "$(ecart "$work/A.png" "$work/B.png")" != 0 ] || { echo "FAIL: B looks like A"; exit 1; }
echo "A: NORMAL, two rows and a peg; B: FACILE, one peg"

# The menu brings A back.
ouvre_menu
vers_reprendre
xdotool key Return
wait_for 10 menu_ferme || { echo "FAIL: the menu stays open after Return"; exit 1; }
attend_photo "$work/A.png"
echo "Reprendre la partie from the menu: A again, pixel for pixel"

# The menu again over A, with B kept; Escape closes it and changes nothing.
ouvre_menu
vers_reprendre
if [ -n "$capture" ]; then
    # The window and the menu, once the entry under the keyboard is lit.
    eval "$(xdotool getwindowgeometry --shell "$menu_id" | sed 's/^/MENU_/')"
    # shellcheck disable=SC2153 # MENU_* set by the eval above
    zone="$(awk -v x="$X0" -v y="$Y0" -v w="$WIDTH" -v h="$HEIGHT" \
        -v mx="$MENU_X" -v my="$MENU_Y" -v mw="$MENU_WIDTH" -v mh="$MENU_HEIGHT" 'BEGIN {
            x0 = x < mx ? x : mx; y0 = y < my ? y : my
            x1 = x + w > mx + mw ? x + w : mx + mw; y1 = y + h > my + mh ? y + h : my + mh
            printf "%dx%d+%d+%d", x1 - x0, y1 - y0, x0, y0 }')"
    photo_stable "$capture" "$zone"
    echo "the menu over the window saved in $capture ($zone)"
fi
xdotool key Escape
wait_for 10 menu_ferme || { echo "FAIL: the menu stays open after Escape"; exit 1; }
attend_photo "$work/A.png"
echo "the menu opened and closed by Escape leaves A as it was"

# Ctrl+Z: B, which Reprendre la partie had set aside.
xdotool key ctrl+z
attend_photo "$work/B.png"
echo "Ctrl+Z: B again, pixel for pixel"

# A right press on B's yellow peg empties its hole, and opens no menu: the keys that follow reach
# the board (a menu would take them), green in hole 1.
xdotool mousemove $((X0 + $(trou_x 1 3))) $((Y0 + $(trou_y 1 3))) click 3
attend_pixel "$(trou_x 1 3)" "$(trou_y 1 3)" "#C0C0C0"
xdotool key Home 3
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#008000"
if menu_ouvert; then
    echo "FAIL: a right press on a filled hole opened the menu"
    exit 1
fi
echo "a right press on a filled hole empties it and opens no menu"

kill "$jeu_pid"
wait "$jeu_pid" 2>/dev/null || true
jeu_pid=""

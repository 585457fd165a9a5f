#!/usr/bin/env bash
# Makes docs/menu.png and docs/tavrel-200.png from the built game under an Xvfb of its own
# (1920x1200), unattended, in well under a minute: a record at NORMAL, three rows typed with the
# codes of one game number (numero_fixe in tests/window/photos_jeu.sh); then the window's menu
# opened by Shift+F10 with "Taille de la fenêtre" and its sizes shown (docs/menu.png: the window and the menu); then 200 %
# chosen from it by keys (docs/tavrel-200.png: the window).
# Usage: tools/make_taille_screenshots.sh [<tavrel executable>]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
jeu="${1:-$racine/build/bin/tavrel}"
# shellcheck source=jeu_xvfb.sh
. "$racine/tools/jeu_xvfb.sh"
# shellcheck source=../tests/window/photos_jeu.sh
. "$racine/tests/window/photos_jeu.sh"
# shellcheck source=../tests/window/menu_jeu.sh
. "$racine/tests/window/menu_jeu.sh"
outils_requis Xvfb xdotool xwininfo import convert identify
dossier_de_travail
cp "$jeu" "$work/tavrel"
printf '[NORMAL]\nScore=70\nChampion=ALICE\n' >"$work/TAVREL.INI"
numero_fixe
session_bus_start
demarre_xvfb "$work" 1920x1200x24
lance_jeu_fixe "$work/tavrel"
xdotool windowfocus --sync "$fenetre"
xdotool mousemove 1 1

# Three rows, each waited for in TAVREL.INI (which keeps the game at every peg), two pegs in the
# fourth.
r=0
for rangee in 42315 22641 34426; do
    r=$((r + 1))
    # shellcheck disable=SC2046 # one key per digit
    xdotool key --delay 40 $(fold -w1 <<<"$rangee")
    wait_for 10 grep -q "^Rangee$r=$rangee" "$work/TAVREL.INI" ||
        { echo "FAIL: row $rangee was not scored"; exit 1; }
done
xdotool key --delay 40 1 4
wait_for 10 grep -qx 'Ouverte=14\.\.\.' "$work/TAVREL.INI" ||
    { echo "FAIL: no pegs in row 4"; exit 1; }

# The menu with its sizes: "Taille de la fenêtre" is the fourth entry from the end.
xdotool key --delay 60 shift+F10
wait_for 10 menu_ouvert || { echo "FAIL: no menu"; exit 1; }
xdotool key --delay 60 Up Up Up Up Right
sous_menu() {
    local id
    sous_id=""
    for id in $(xdotool search --onlyvisible --pid "$jeu_pid" 2>/dev/null); do
        if [ "$id" != "$fenetre" ] && [ "$id" != "$menu_id" ]; then
            sous_id="$id"
        fi
    done
    [ -n "$sous_id" ]
}
wait_for 10 sous_menu || { echo "FAIL: no sizes submenu"; exit 1; }
zone="$(for id in "$fenetre" "$menu_id" "$sous_id"; do
    xdotool getwindowgeometry --shell "$id"
done |
    awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 }
        /^HEIGHT=/ { h = $2; if (!n++ || x < x0) x0 = x; if (n == 1 || y < y0) y0 = y
            if (n == 1 || x + w > x1) x1 = x + w; if (n == 1 || y + h > y1) y1 = y + h }
        END { printf "%dx%d+%d+%d", x1 - x0, y1 - y0, x0, y0 }')"
mkdir -p "$racine/docs"
photo_stable "$racine/docs/menu.png" "$zone"
echo "wrote docs/menu.png ($zone)"

# 200 %.
xdotool key --delay 60 Down Down Return
wait_for 10 menu_ferme || { echo "FAIL: the menu stays open"; exit 1; }
a_200() {
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    [ "$WIDTH" = 1268 ] && [ "$HEIGHT" = 918 ]
}
wait_for 10 a_200 || { echo "FAIL: the window is ${WIDTH}x$HEIGHT, not 200 %"; exit 1; }
photo_stable "$racine/docs/tavrel-200.png" "${WIDTH}x${HEIGHT}+${X}+${Y}"
echo "wrote docs/tavrel-200.png"

#!/usr/bin/env bash
# Makes docs/tavrel.png: the built game under its own Xvfb, a record at "NORMAL" and three rows
# played with real pointer drags. Usage: tools/make_screenshot.sh [<tavrel executable>]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jeu="${1:-$root/build/bin/tavrel}"
# shellcheck source=jeu_xvfb.sh
. "$root/tools/jeu_xvfb.sh"
dossier_de_travail

cp "$jeu" "$work/tavrel"
printf '[NORMAL]\nScore=70\nChampion=ALICE\n' >"$work/TAVREL.INI"

demarre_xvfb "$work"
lance_jeu "$work/tavrel"

# Each peg is waited for in its hole before the next drag; after the third row, the fourth opens.
teintes=("#FFFFFF" "#FFFF00" "#008000" "#FF0000" "#000080" "#000000")
rangees=("4 2 3 1 5" "2 2 6 4 1" "3 4 4 2 6")
for r in 1 2 3; do
    read -r -a couleurs <<<"${rangees[$((r - 1))]}"
    for c in 1 2 3 4 5; do
        k="${couleurs[$((c - 1))]}"
        glisse "$k" "$r" "$c"
        attend_pixel "$(trou_x "$r" "$c")" "$(trou_y "$r" "$c")" "${teintes[$((k - 1))]}"
    done
done
xdotool mousemove "$((X0 + 400))" "$((Y0 + 300))"
attend_pixel "$(trou_x 4 1)" "$(trou_y 4 1)" "#C0C0C0"
mkdir -p "$root/docs"
import -window root -crop "${WIDTH}x${HEIGHT}+${X0}+${Y0}" +repage "$root/docs/tavrel.png"
echo "wrote docs/tavrel.png"

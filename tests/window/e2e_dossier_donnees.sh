#!/usr/bin/env bash
# The first run of an installed game whose folder the player cannot write: TAVREL.INI goes to
# $XDG_DATA_HOME/tavrel/, which does not exist yet. Under the game's own Xvfb with real X key
# events, the game run as a player who cannot write its folder (nobody, when the test runs as
# root, who writes everywhere): one peg placed with a key, then kill -9. The data folder and the
# file, its [PARTIE] holding that peg, must be there; the game started again brings the peg back
# by Ctrl+Z, pixel for pixel. Then the data folder is removed while the game runs, and the next
# peg must make it again, with no box telling of a failed save.
# Usage: e2e_dossier_donnees.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
ici="$(dirname "$0")"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
outils_requis Xvfb xdotool import convert compare identify
dossier_de_travail
chmod 755 "$work"
mkdir "$work/jeu"
cp "$jeu" "$work/jeu/tavrel"
maison="$work/maison"
donnees="$maison/donnees"
mkdir -p "$donnees"
chmod 700 "$maison"
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$maison"
    joueur=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    chmod 555 "$work/jeu"
    joueur=()
fi
if "${joueur[@]}" test -w "$work/jeu"; then
    echo "SKIP: the player can write the game's folder here"
    exit 77
fi
cat >"$work/joueur.sh" <<EOF
#!/bin/sh
exec ${joueur[*]} env HOME="$maison" XDG_RUNTIME_DIR="$maison" XDG_DATA_HOME="$donnees" \
    "$work/jeu/tavrel"
EOF
chmod 755 "$work/joueur.sh"
session_bus_start
demarre_xvfb "$work"
records="$donnees/tavrel/TAVREL.INI"

ouverte() { # the open row [PARTIE] holds
    sed -n '/^\[PARTIE\]/,/^\[/{s/^Ouverte=//p}' "$records" 2>/dev/null
}
ouverte_est() { [ "$(ouverte)" = "$1" ]; }
seule_fenetre() { [ "$(fenetres '^Tavrel$')" -eq 1 ]; }

lance_jeu "$work/joueur.sh"
xdotool windowfocus --sync "$fenetre"
loin
xdotool key 3
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#008000"
wait_for 10 ouverte_est "3...." ||
    { echo "FAIL: no [PARTIE] with the green peg in $records ($(ls -la "$donnees"))"; cat "$work/jeu.log"; exit 1; }
photo_stable "$work/A.png"
kill -KILL "$jeu_pid"
wait "$jeu_pid" 2>/dev/null || true
jeu_pid=""
[ -f "$records" ] || { echo "FAIL: no $records after kill -9"; exit 1; }
ouverte_est "3...." || { echo "FAIL: after kill -9 [PARTIE] has Ouverte=$(ouverte)"; cat "$records"; exit 1; }
[ -z "$(find "$work/jeu" -name 'TAVREL.INI*')" ] || { echo "FAIL: records written beside the game"; exit 1; }
echo "first run: $donnees/tavrel made, TAVREL.INI there after kill -9 with the peg placed"

lance_jeu "$work/joueur.sh"
xdotool windowfocus --sync "$fenetre"
loin
xdotool key ctrl+z
# The file keeps no keyboard cursor, and a new run shows it from the first key: Home and Right
# show it where it was.
xdotool key --delay 40 Home Right
attend_photo "$work/A.png"
echo "started again: Ctrl+Z brings the peg back, pixel for pixel"

rm -rf "$donnees/tavrel"
xdotool key 5
attend_pixel "$(trou_x 1 2)" "$(trou_y 1 2)" "#000080"
wait_for 10 ouverte_est "35..." ||
    { echo "FAIL: the data folder, removed, was not made again by the next peg ($(ls -la "$donnees"))"; exit 1; }
seule_fenetre || { echo "FAIL: a box opened when the data folder was made again"; exit 1; }
echo "data folder removed during the run: the next peg made it again, TAVREL.INI with both pegs"

kill -TERM "$jeu_pid"
statut=0
wait "$jeu_pid" 2>/dev/null || statut=$?
jeu_pid=""
[ "$statut" = 0 ] || { echo "FAIL: the game ended with status $statut after SIGTERM"; exit 1; }

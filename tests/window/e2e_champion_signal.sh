#!/usr/bin/env bash
# A signal that ends the game while the champion dialog is open keeps the record with the name
# typed so far. Under the game's own Xvfb, with real X key events: the code of the fixed number
# (numero_fixe) is learned from a lost game; then, for each case below, the game starts on a
# file whose NORMAL record is 70 by ALICE, finds the code in row 1 (120 points, a record),
# "Vous êtes excellent !!!" is answered, the name is typed in the champion dialog, and the signal
# is sent. The game must end with status 0, TAVREL.INI holding Score=120 with the name typed,
# never with ALICE's.
# Usage: e2e_champion_signal.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
ici="$(dirname "$0")"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
outils_requis Xvfb xdotool import convert compare identify
dossier_de_travail
copie_jeu "$jeu"
numero_fixe
session_bus_start
demarre_xvfb "$work"

# Signal, then the name typed before it (empty: nothing typed).
CAS=("TERM ALI" "HUP BRUNO" "INT")
ANCIEN='[NORMAL]\nScore=70\nChampion=ALICE\n'

lance_jeu_fixe "$work/tavrel"
xdotool windowfocus --sync "$fenetre"
apprend_code
kill -KILL "$jeu_pid"
wait "$jeu_pid" 2>/dev/null || true
jeu_pid=""

boite_ouverte() { [ "$(fenetres '^Tavrel$')" -eq 2 ]; }
champion_ouvert() {
    champion_id="$(xdotool search --onlyvisible --name '^CHAMPION$' 2>/dev/null | head -1 || true)"
    [ -n "$champion_id" ]
}
# How many pixel columns of the name field hold some text. A letter adds several; the blinking
# text cursor one at most.
colonnes_ecrites() {
    eval "$(xdotool getwindowgeometry --shell "$champion_id" | sed 's/^/CH_/')"
    ecran
    # shellcheck disable=SC2153 # CH_X, CH_Y: set by the eval above
    convert "$jeu_work/ecran.png" -crop "209x21+$((CH_X + 36))+$((CH_Y + 52))" +repage \
        -colorspace gray -threshold 50% -negate -scale '209x1!' -threshold 0 txt:- 2>/dev/null |
        grep -c 'gray(255)\|#FFFFFF' || true
}
plus_de_colonnes() { [ "$(colonnes_ecrites)" -gt $(($1 + 2)) ]; }
valeur() { # section key
    sed -n "/^\[$1\]/,/^\[/{s/^$2=//p}" "$work/TAVREL.INI"
}

for cas in "${CAS[@]}"; do
    read -r signal nom <<<"$cas"
    nom="${nom:-}"
    printf '%b' "$ANCIEN" >"$work/TAVREL.INI"
    lance_jeu_fixe "$work/tavrel"
    xdotool windowfocus --sync "$fenetre"
    # shellcheck disable=SC2046 # one key a digit
    xdotool key --delay 30 $(grep -o . <<<"$code")
    wait_for 10 boite_ouverte || { echo "FAIL: SIG$signal: no box after the code in row 1"; exit 1; }
    xdotool key Return
    wait_for 10 champion_ouvert || { echo "FAIL: SIG$signal: no champion dialog after the win"; exit 1; }
    xdotool windowfocus --sync "$champion_id"
    # Each letter is seen in the field before the next, and all before the signal.
    for ((i = 0; i < ${#nom}; i++)); do
        lettre="${nom:i:1}"
        avant="$(colonnes_ecrites)"
        xdotool type "$lettre"
        wait_for 10 plus_de_colonnes "$avant" ||
            { echo "FAIL: SIG$signal: the champion dialog does not show the letter $lettre"; exit 1; }
    done
    kill -"$signal" "$jeu_pid"
    wait_for 15 jeu_fini || { echo "FAIL: SIG$signal: the game is still running 15 s after the signal"; exit 1; }
    statut=0
    wait "$jeu_pid" 2>/dev/null || statut=$?
    jeu_pid=""
    [ "$statut" = 0 ] || { echo "FAIL: SIG$signal: the game ended with status $statut"; exit 1; }
    score="$(valeur NORMAL Score)"
    champion="$(valeur NORMAL Champion)"
    if [ "$score" != 120 ] || [ "$champion" != "$nom" ]; then
        echo "FAIL: SIG$signal with \"$nom\" typed: [NORMAL] holds Score=$score Champion=$champion"
        cat "$work/TAVREL.INI"
        exit 1
    fi
    echo "SIG$signal in the champion dialog, \"$nom\" typed: [NORMAL] Score=120 Champion=$nom"
done

#!/usr/bin/env bash
# No slip costs a row, in the built game under its own Xvfb, with real X events only:
#   souris        pegs dragged into holes 1 and 2, then colour keys: they fill holes 3 and 4, the
#                 dragged pegs stay;
#   reprise       pegs dragged into holes 1 and 2 and the game left by "Quitter"; started again,
#                 "Reprendre la partie" from the menu brings it back pixel for pixel and a colour
#                 key fills hole 3; the ring then moved onto hole 5, the game left and taken back
#                 again by Ctrl+Z: the ring is back on hole 5, pixel for pixel, and the key fills it;
#   code          "L'ordinateur cherche" (F6), read through a real AT-SPI registry: Return in
#                 "Votre code" checks the code, shows its verdict and neither answers the waiting
#                 row nor, once the code is found, starts again;
#   statistiques  "Statistiques" (F3) then Return, Return: the window closes and TAVREL.INI's
#                 figures stay as they were.
# With a third argument, a picture of what the mode ends on goes there (the window, or the
# window of "L'ordinateur cherche").
# Usage: e2e_faux_pas.sh <path to the tavrel executable> souris|reprise|code|statistiques [picture.png]
set -euo pipefail
jeu="$1"
mode="$2"
capture="${3:+$(realpath -m "$3")}"
ici="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
# shellcheck source=menu_jeu.sh
. "$ici/menu_jeu.sh"
outils_requis Xvfb xdotool xwininfo import convert compare identify dbus-daemon
if [ "$mode" = code ]; then
    # shellcheck source=../../scripts/lib/atspi.sh
    . "$ici/../../scripts/lib/atspi.sh"
    atspi_requis
fi
dossier_de_travail
copie_jeu "$jeu"
session_bus_start
demarre_xvfb "$work"
if [ "$mode" = code ]; then
    # shellcheck disable=SC2119 # its log is not wanted
    atspi_demarre
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

# The game started on the work folder's TAVREL.INI, its window focused.
demarre_jeu() {
    lance_jeu "$work/tavrel"
    xdotool windowfocus --sync "$fenetre"
}
# "Quitter" clicked: the game saves and ends.
quitte() {
    xdotool mousemove $((X0 + 488 + 60)) $((Y0 + 424 + 12)) click 1
    wait_for 15 jeu_fini || { echo "FAIL: Quitter did not end the game"; exit 1; }
    wait "$jeu_pid" 2>/dev/null || true
    jeu_pid=""
}
# The colour of hole (row, column) is the one given (waits for it).
trou_est() { attend_pixel "$(trou_x "$1" "$2")" "$(trou_y "$1" "$2")" "$3"; }
fin_capture() { [ -z "$capture" ] || { loin; photo_stable "$capture"; echo "picture: $capture"; }; }

ROUGE="#FF0000"
JAUNE="#FFFF00"
BLANC="#FFFFFF"
NOIR="#000000"
GRIS="#C0C0C0"

case "$mode" in
souris)
    demarre_jeu
    glisse 4 1 1
    glisse 2 1 2
    trou_est 1 2 "$JAUNE"
    xdotool key 1
    trou_est 1 3 "$BLANC"
    xdotool key 6
    trou_est 1 4 "$NOIR"
    trou_est 1 1 "$ROUGE"
    trou_est 1 2 "$JAUNE"
    trou_est 1 5 "$GRIS"
    echo "after two pegs dragged, keys 1 and 6 filled holes 3 and 4"
    fin_capture
    ;;
reprise)
    demarre_jeu
    glisse 4 1 1
    glisse 2 1 2
    trou_est 1 2 "$JAUNE"
    loin
    photo_stable "$work/A.png"
    quitte
    demarre_jeu
    loin
    photo_stable "$work/depart.png"
    [ "$(ecart "$work/A.png" "$work/depart.png")" != 0 ] || { echo "FAIL: the game did not start anew"; exit 1; }
    ouvre_menu
    vers_reprendre
    xdotool key Return
    wait_for 10 menu_ferme || { echo "FAIL: the menu stays open after Return"; exit 1; }
    attend_photo "$work/A.png"
    xdotool key 1
    trou_est 1 3 "$BLANC"
    trou_est 1 1 "$ROUGE"
    trou_est 1 2 "$JAUNE"
    echo "quit and started again, Reprendre la partie: the dragged pegs back, key 1 filled hole 3"

    # The ring, shown since that key, moved onto hole 5; left and taken back, it is there still.
    xdotool key Right
    loin
    photo_stable "$work/B.png"
    [ "$(ecart "$work/A.png" "$work/B.png")" != 0 ] || { echo "FAIL: B looks like A"; exit 1; }
    quitte
    grep -q '^Curseur=5$' "$work/TAVREL.INI" || { echo "FAIL: no Curseur=5 in TAVREL.INI"; cat "$work/TAVREL.INI"; exit 1; }
    demarre_jeu
    xdotool key ctrl+z
    attend_photo "$work/B.png"
    xdotool key 6
    trou_est 1 5 "$NOIR"
    trou_est 1 4 "$GRIS"
    echo "quit and started again, Ctrl+Z: the ring back on hole 5, key 6 filled it"
    fin_capture
    ;;
code)
    demarre_jeu
    xdotool key F6
    # rouge, vert, bleu marine, bleu marine, jaune
    /usr/bin/python3 "$ici/ordinateur_atspi.py" verifie 43552 ${capture:+"$capture"}
    xdotool key Escape
    /usr/bin/python3 "$ici/ordinateur_atspi.py" fermee
    ;;
statistiques)
    # Figures to lose: a reset writes the section at once.
    printf '[STATISTIQUES]\nNORMAL.Commencees=3\nNORMAL.Perdues=1\nNORMAL.Ligne4=2\n' >>"$work/TAVREL.INI"
    demarre_jeu
    xdotool key F3
    # shellcheck disable=SC2317 # called through wait_for
    statistiques_ouvertes() { [ "$(fenetres '^Statistiques$')" -ge 1 ]; }
    # shellcheck disable=SC2317 # called through wait_for
    statistiques_fermees() { [ "$(fenetres '^Statistiques$')" -eq 0 ]; }
    wait_for 10 statistiques_ouvertes || { echo "FAIL: F3 opened no Statistiques"; exit 1; }
    if [ -n "$capture" ]; then
        import -window "$(xdotool search --onlyvisible --name '^Statistiques$' | head -1)" "$capture"
        echo "picture: $capture"
    fi
    xdotool key --delay 150 Return Return
    wait_for 10 statistiques_fermees ||
        { echo "FAIL: Return, Return left $(fenetres '^Statistiques$') window(s) titled Statistiques"; exit 1; }
    # The second Return reached the window's focused button, "Nouvelle partie": the game plays on,
    # and the peg is saved at once with the figures as they were.
    xdotool key 1
    trou_est 1 1 "$BLANC"
    # shellcheck disable=SC2317 # called through wait_for
    peg_enregistre() { grep -q '^Ouverte=1' "$work/TAVREL.INI"; }
    wait_for 10 peg_enregistre || { echo "FAIL: the peg was not saved"; cat "$work/TAVREL.INI"; exit 1; }
    for chiffre in NORMAL.Commencees=3 NORMAL.Perdues=1 NORMAL.Ligne4=2; do
        grep -qx "$chiffre" "$work/TAVREL.INI" ||
            { echo "FAIL: $chiffre lost:"; cat "$work/TAVREL.INI"; exit 1; }
    done
    echo "Statistiques, Return, Return: the window closed, the figures kept"
    ;;
*)
    echo "usage: $0 <tavrel> souris|reprise|code|statistiques [picture.png]"
    exit 2
    ;;
esac

#!/usr/bin/env bash
# The help window in the built game, under an Xvfb of its own with a real window manager
# (openbox): F1 opens it beside the game window, to its right when the screen has room there,
# to its left when it has room only there, and against the screen's edge that covers the least
# of the game when it has room on neither side; always within the screen. Resized by the player,
# its size and its place beside the game are kept in TAVREL.INI, section [AIDE], and the next
# run opens it at that size, at that place beside the game.
# A screen reader reaches it too: through a real AT-SPI registry, its three commands are French
# push buttons described with their keys, and pressing them walks the pages.
# Usage: e2e_aide.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
ici="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=../../scripts/lib/atspi.sh
. "$ici/../../scripts/lib/atspi.sh"
outils_requis Xvfb xdotool xprop xwininfo openbox import dbus-daemon
atspi_requis
dossier_de_travail
copie_jeu "$jeu"
session_bus_start
xvfb_start 1600x1000x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
export XDG_RUNTIME_DIR="$work"
atspi_demarre
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
jeu_work="$work"
largeur_ecran=1600
hauteur_ecran=1000

# The window manager, once it has taken the screen.
start_tied wm_pid openbox --sm-disable >"$work/openbox.log" 2>&1
wm_pret() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 wm_pret || { echo "FAIL: openbox did not start"; cat "$work/openbox.log"; exit 1; }

# The frame of window $1 on the screen, as the window manager drew it: "x y width height". The
# client's place is xwininfo's (xdotool adds the frame's extents to it under openbox).
cadre() {
    local info x y l h g gl gr gt gb
    info="$(xwininfo -id "$1" 2>/dev/null)" || return 1
    x="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")"
    y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
    l="$(sed -n 's/^ *Width: *//p' <<<"$info")"
    h="$(sed -n 's/^ *Height: *//p' <<<"$info")"
    g="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' || true)"
    IFS=', ' read -r gl gr gt gb <<<"${g:-0, 0, 0, 0}"
    echo $((x - gl)) $((y - gt)) $((l + gl + gr)) $((h + gt + gb))
}

aide=""
aide_visible() {
    aide="$(xdotool search --onlyvisible --name '^Aide de Tavrel$' 2>/dev/null | head -1 || true)"
    [ -n "$aide" ]
}
aide_fermee() { ! aide_visible; }

# The game's frame moved to (x, y), then F1; sets J_* and A_* (the two frames), once the help
# window stands still where it is.
ouvre_aide_avec_jeu_en() {
    # Asked again for the difference until the frame's corner is there: how a requested place
    # maps to the frame is the window manager's business.
    local essai dx="$1" dy="$2"
    for essai in 1 2 3 4 5; do
        xdotool windowmove --sync "$fenetre" "$dx" "$dy" 2>/dev/null || true
        sleep 0.2
        read -r J_X J_Y J_L J_H <<<"$(cadre "$fenetre")"
        [ "$J_X" -eq "$1" ] && [ "$J_Y" -eq "$2" ] && break
        dx=$((dx + $1 - J_X))
        dy=$((dy + $2 - J_Y))
    done
    [ "$J_X" -eq "$1" ] && [ "$J_Y" -eq "$2" ] ||
        { echo "FAIL: the game's frame is at $J_X,$J_Y, not $1,$2"; exit 1; }
    xdotool windowactivate --sync "$fenetre" 2>/dev/null || xdotool windowfocus --sync "$fenetre"
    xdotool key F1
    wait_for 10 aide_visible || { echo "FAIL: F1 opened no help window"; cat "$work/jeu.log"; exit 1; }
    local avant=""
    _immobile() { local ici; ici="$(cadre "$aide")"; [ "$ici" = "$avant" ] && return 0; avant="$ici"; sleep 0.2; return 1; }
    wait_for 10 _immobile || true
    read -r J_X J_Y J_L J_H <<<"$(cadre "$fenetre")"
    read -r A_X A_Y A_L A_H <<<"$(cadre "$aide")"
    echo "  game frame $J_X,$J_Y ${J_L}x$J_H; help frame $A_X,$A_Y ${A_L}x$A_H"
}

ferme_aide() {
    xdotool windowactivate --sync "$aide" 2>/dev/null || xdotool windowfocus --sync "$aide"
    xdotool key Escape
    wait_for 10 aide_fermee || { echo "FAIL: Escape left the help window open"; exit 1; }
}

sur_ecran() {
    [ "$A_X" -ge 0 ] && [ "$A_Y" -ge 0 ] && [ $((A_X + A_L)) -le $largeur_ecran ] &&
        [ $((A_Y + A_H)) -le $hauteur_ecran ]
}
# How many columns of the game's frame the help window's frame covers.
recouvrement() {
    local g=$((J_X > A_X ? J_X : A_X)) d=$((J_X + J_L < A_X + A_L ? J_X + J_L : A_X + A_L))
    echo $((d > g ? d - g : 0))
}

# The game started, its window shown where openbox placed it, its first row open.
demarre_jeu() {
    "$work/tavrel" >"$work/jeu.log" 2>&1 &
    jeu_pid=$!
    attend_fenetre_jeu "$work/jeu.log" || exit 1
    _ligne_ouverte() {
        local info
        info="$(xwininfo -id "$fenetre" 2>/dev/null)" || return 1
        X0="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")"
        Y0="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
        [ "$(pixel "$(trou_x 1 1)" "$(trou_y 1 1)")" = "#C0C0C0" ]
    }
    wait_for 30 _ligne_ouverte || { echo "FAIL: the game's first row did not open"; exit 1; }
}

demarre_jeu

# Each case: where the game's frame is put, then where the help must stand.
while read -r nom x y attendu; do
    echo "$nom"
    ouvre_aide_avec_jeu_en "$x" "$y"
    sur_ecran || { echo "FAIL ($nom): the help window leaves the screen"; exit 1; }
    [ "$A_Y" -eq "$J_Y" ] || { echo "FAIL ($nom): its top is not the game's"; exit 1; }
    case "$attendu" in
        droite)
            [ "$A_X" -eq $((J_X + J_L)) ] || { echo "FAIL ($nom): not right of the game"; exit 1; } ;;
        gauche)
            [ $((A_X + A_L)) -eq "$J_X" ] || { echo "FAIL ($nom): not left of the game"; exit 1; } ;;
        bord)
            # No room on either side for its own width: narrower, against the edge on the
            # side with more room, which covers less of the game.
            local_bord=$((J_X + J_L / 2 < largeur_ecran / 2 ? largeur_ecran - A_L : 0))
            [ "$A_X" -eq "$local_bord" ] || { echo "FAIL ($nom): not against the edge ($A_X, expected $local_bord)"; exit 1; }
            [ "$(recouvrement)" -lt "$A_L" ] || { echo "FAIL ($nom): it covers the game"; exit 1; } ;;
    esac
    [ "$attendu" = bord ] || [ "$(recouvrement)" -eq 0 ] || { echo "FAIL ($nom): over the board"; exit 1; }
    ferme_aide
done <<'CAS'
room_on_the_right 20 40 droite
room_on_the_left_only 940 40 gauche
room_on_neither_side,_more_of_it_on_the_right 450 40 bord
room_on_neither_side,_more_of_it_on_the_left 520 40 bord
CAS
echo "beside the game in each case"

# Through the screen reader's registry.
ouvre_aide_avec_jeu_en 20 40
/usr/bin/python3 "$ici/aide_atspi.py" || exit 1
ferme_aide

# Resized by the player (and the game put back on the left), its size is kept in the file.
ouvre_aide_avec_jeu_en 20 40
decalage_x=$((A_X - J_X))
decalage_y=$((A_Y - J_Y))
xdotool windowsize --sync "$aide" 480 700 || true
garde() { grep -q '^Largeur=480' "$work/TAVREL.INI" && grep -q '^Hauteur=700' "$work/TAVREL.INI"; }
wait_for 10 garde || { echo "FAIL: the new size was not kept"; cat "$work/TAVREL.INI"; exit 1; }
sed -n '/^\[AIDE\]/,/^\[/p' "$work/TAVREL.INI"
grep -q "^DecalageX=$decalage_x" "$work/TAVREL.INI" || { echo "FAIL: its place beside the game was not kept"; exit 1; }

# The next run: the help opens at that size, at the same place beside the game.
kill -TERM "$jeu_pid"
wait_for 10 jeu_fini || { echo "FAIL: the game did not end"; exit 1; }
jeu_pid=""
demarre_jeu
ouvre_aide_avec_jeu_en 20 40
taille="$(xwininfo -id "$aide" | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | paste -sd x)"
[ "$taille" = 480x700 ] || { echo "FAIL: the next run's help is $taille, not 480x700"; exit 1; }
[ $((A_X - J_X)) -eq "$decalage_x" ] && [ $((A_Y - J_Y)) -eq "$decalage_y" ] ||
    { echo "FAIL: the next run's help is not where it was beside the game"; exit 1; }
echo "the help window's size and place kept across a restart"

# shellcheck shell=bash disable=SC2154,SC2034
# (jeu_pid, fenetre, X0 and Y0 come from tools/jeu_xvfb.sh; menu_id is for the caller.)
# The game's menu under the game's own Xvfb, for the scripts that drive the built game with
# tools/jeu_xvfb.sh. Source it after tools/jeu_xvfb.sh and photos_jeu.sh, then:
#
#   menu_ouvert      true while the menu shows; sets menu_id
#   menu_ferme       true once it is gone
#   ouvre_menu       a right click on the window's background, then the pointer away
#   vers_reprendre   the keyboard onto "Reprendre la partie"

# The menu is a window of its own over the main one, override-redirect, shown.
menu_ouvert() {
    local id
    menu_id=""
    for id in $(xdotool search --onlyvisible --pid "$jeu_pid" 2>/dev/null); do
        [ "$id" != "$fenetre" ] || continue
        if [[ "$(xwininfo -id "$id" 2>/dev/null)" == *"Override Redirect State: yes"* ]]; then
            menu_id="$id"
            return 0
        fi
    done
    return 1
}
menu_ferme() { ! menu_ouvert; }
# The window's background: maroon, between the board and the "Bien placés" column.
FOND_X=247
FOND_Y=100
ouvre_menu() {
    [ "$(pixel $FOND_X $FOND_Y)" = "#800000" ] || { echo "FAIL: ($FOND_X, $FOND_Y) is no background"; exit 1; }
    xdotool mousemove $((X0 + FOND_X)) $((Y0 + FOND_Y)) click 3
    wait_for 10 menu_ouvert || { echo "FAIL: no menu after a right click on the background"; exit 1; }
    # Off the menu, the pointer chooses nothing: the keys do.
    loin
}
# "Reprendre la partie" is the sixth entry the keys reach: Nouvelle partie, the three levels,
# "Annuler" (there is a game set aside to take back), then it: "Rétablir", greyed, is skipped.
vers_reprendre() { xdotool key --delay 40 Down Down Down Down Down Down; }

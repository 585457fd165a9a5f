#!/usr/bin/env bash
# The title bar and the size under a real window manager (openbox or xfwm4), with real X
# events under the game's own Xvfb: what the window asks (_MOTIF_WM_HINTS: a border and a title,
# moving alone among the functions; WM_NORMAL_HINTS: least size = greatest size) and what the
# window manager then allows (_NET_WM_ALLOWED_ACTIONS, the window manager's own word); a resize
# asked of the X server and one made by hand (Alt and the right button dragged), after which the
# window keeps its size; then a peg placed, and Alt+F4, which ends the game as Quitter does,
# records and game in progress saved.
# Usage: e2e_gestionnaire.sh <path to the tavrel executable> openbox|xfwm4
#
# With TAVREL_PHOTOS=<folder>, the window with its frame is saved there as cadre-<manager>.png.
set -euo pipefail
jeu="$1"
gestionnaire="$2"
photos="${TAVREL_PHOTOS:-}"
ici="$(dirname "$0")"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
outils_requis Xvfb xdotool xprop xwininfo import convert "$gestionnaire"
dossier_de_travail
copie_jeu "$jeu"
session_bus_start
demarre_xvfb "$work"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"

# shellcheck source=../../scripts/lib/gestionnaire.sh
. "$ici/../../scripts/lib/gestionnaire.sh"
gestionnaire_demarre "$gestionnaire" "$work/wm.log" || { echo "FAIL: no window manager"; exit 1; }
echo "$gestionnaire manages the screen"

lance_jeu "$work/tavrel"

# What the window asks: flags 3 (functions and decorations given), functions 4 (move), and
# decorations 0xa (border and title): no window menu, no minimise, maximise or close button.
motif="$(xprop -id "$fenetre" _MOTIF_WM_HINTS)"
[ "$motif" = "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x4, 0xa, 0x0, 0x0" ] ||
    { echo "FAIL: the window asks $motif"; exit 1; }
echo "asked: $motif (functions: move; decorations: border, title)"
normales="$(xprop -id "$fenetre" WM_NORMAL_HINTS)"
if ! grep -q 'program specified minimum size: 634 by 459' <<<"$normales" ||
    ! grep -q 'program specified maximum size: 634 by 459' <<<"$normales"; then
    echo "FAIL: size hints $normales"
    exit 1
fi
echo "asked: least and greatest size 634 by 459"

# What the window manager allows, once it has set it.
actions_posees() { xprop -id "$fenetre" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q '= '; }
wait_for 10 actions_posees || { echo "FAIL: $gestionnaire sets no allowed actions"; exit 1; }
permises="$(xprop -id "$fenetre" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //; s/_NET_WM_ACTION_//g')"
echo "$gestionnaire allows: $permises"
permise() { tr -d ' ' <<<"$permises" | tr ',' '\n' | grep -qx "$1"; }
# Never resized nor maximised; moved and closed (Alt+F4) always. Only xfwm4 reads the functions
# asked for the rest: openbox keeps its own minimise, maximise (which does nothing) and close
# buttons and its window menu on every window, and allows minimising.
refusees=(RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT)
accordees=(MOVE CLOSE)
case "$gestionnaire" in
    xfwm4) refusees+=(MINIMIZE) ;;
    openbox) accordees+=(MINIMIZE) ;;
esac
for a in "${refusees[@]}"; do
    ! permise "$a" || { echo "FAIL: $gestionnaire allows $a"; exit 1; }
done
for a in "${accordees[@]}"; do
    permise "$a" || { echo "FAIL: $gestionnaire does not allow $a"; exit 1; }
done
echo "refused: ${refusees[*]}; allowed: ${accordees[*]}"

# The frame, as the player sees it.
cadre="$(xprop -id "$fenetre" _NET_FRAME_EXTENTS | sed 's/.*= //')"
IFS=', ' read -r gauche droite haut bas <<<"$cadre"
echo "frame: left $gauche, right $droite, top $haut, bottom $bas"
if [ -n "$photos" ]; then
    mkdir -p "$photos"
    ecran
    convert "$work/ecran.png" -crop "$((634 + gauche + droite))x$((459 + haut + bas))+$((X0 - gauche))+$((Y0 - haut))" \
        "$photos/cadre-$gestionnaire.png"
    echo "photo: $photos/cadre-$gestionnaire.png"
fi

# A resize asked of the X server, then one by hand: Alt and the right button dragged from near
# the bottom right corner, which both managers take as a resize.
xdotool windowsize "$fenetre" 900 700
xdotool mousemove $((X0 + 600)) $((Y0 + 440)) keydown alt mousedown 3 \
    mousemove $((X0 + 650)) $((Y0 + 490)) mousemove $((X0 + 700)) $((Y0 + 540)) mouseup 3 keyup alt
# Then a move: once the window manager has carried it out, it has dealt with the resizes
# asked before it.
avant="$X0,$Y0"
xdotool windowmove "$fenetre" 40 60
deplacee() {
    position_client "$fenetre"
    [ "$X0,$Y0" != "$avant" ]
}
wait_for 10 deplacee || { echo "FAIL: the window was not moved"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
echo "moved from $avant to $X0,$Y0; size ${WIDTH}x$HEIGHT"
if [ "$WIDTH" != 634 ] || [ "$HEIGHT" != 459 ]; then
    echo "FAIL: resized to ${WIDTH}x$HEIGHT"
    exit 1
fi
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#C0C0C0"
echo "the size stays 634x459, the board where it was in the window"

# A peg placed, then Alt+F4 on the active window: the game ends, saved.
glisse 1 1 1
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#FFFFFF"
xdotool windowactivate --sync "$fenetre"
xdotool key alt+F4
wait_for 10 jeu_fini || { echo "FAIL: Alt+F4 did not end the game under $gestionnaire"; exit 1; }
wait "$jeu_pid" || { echo "FAIL: the game ended with an error"; cat "$work/jeu.log"; exit 1; }
jeu_pid=""
for section in FACILE HARD PARTIE; do
    grep -q "^\[$section\]" "$work/TAVREL.INI" ||
        { echo "FAIL: no [$section] in TAVREL.INI after Alt+F4"; cat "$work/TAVREL.INI"; exit 1; }
done
grep -qx 'Ouverte=1\.\.\.\.' "$work/TAVREL.INI" ||
    { echo "FAIL: the peg placed was not saved"; cat "$work/TAVREL.INI"; exit 1; }
echo "Alt+F4 ended the game under $gestionnaire; records and the game in progress saved"

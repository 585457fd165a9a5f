# shellcheck shell=bash
# A real window manager on the script's X server, as a player's desktop has. Source after
# scripts/lib/xvfb.sh (start_tied, wait_for) and once DISPLAY is set, then:
#
#   gestionnaire_demarre NAME LOG   starts openbox or xfwm4 (tied to the script, its output to
#                                   LOG) and waits until it manages the screen; fails otherwise
gestionnaire_demarre() {
    local nom="$1" journal="$2"
    case "$nom" in
        openbox) start_tied gestionnaire_pid openbox --sm-disable >"$journal" 2>&1 ;;
        xfwm4) start_tied gestionnaire_pid xfwm4 --compositor=off --sm-client-disable \
            >"$journal" 2>&1 ;;
        *) echo "unknown window manager $nom (openbox, xfwm4)" >&2; return 1 ;;
    esac
    # It manages the screen once it names its check window on the root.
    # shellcheck disable=SC2317 # called through wait_for
    _gestionnaire_pret() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for 20 _gestionnaire_pret || { echo "$nom did not start:" >&2; cat "$journal" >&2; return 1; }
}

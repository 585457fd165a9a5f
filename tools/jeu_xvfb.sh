# Shell functions to drive the built game under an Xvfb of its own with real X pointer events.
# Source it, then: dossier_de_travail; demarre_xvfb <work dir>; lance_jeu <executable>;
# glisse <peg> <row> <column>. Sets DISPLAY, xvfb_pid, jeu_pid and X0/Y0 (the top-left corner
# of the game's window); screenshots go to $jeu_work/ecran.png.

# shellcheck source=../scripts/lib/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/xvfb.sh"

# Ends the script as skipped (77) unless every tool named is installed.
outils_requis() {
    local outil
    for outil in "$@"; do
        command -v "$outil" >/dev/null || { echo "SKIP: $outil missing"; exit 77; }
    done
}

# A scratch folder in $work, removed with the game when the script ends (and the X server, which
# demarre_xvfb stops before this). The game is waited for first: ended by SIGTERM, it saves.
dossier_de_travail() {
    work="$(mktemp -d)"
    jeu_pid=""
    trap '[ -n "$jeu_pid" ] && stop_pid "$jeu_pid"; rm -rf "$work"' EXIT
}

# A scratch copy of the game in $work, beside a TAVREL.INI with no record at level NORMAL: the game
# reads and writes its records file beside its executable.
copie_jeu() {
    cp "$1" "$work/tavrel"
    printf '[NORMAL]\nScore=ERROR\nChampion=ERROR\n' >"$work/TAVREL.INI"
}

# Starts the X server (scripts/lib/xvfb.sh), of 1024x768 unless given WxHxD; the game's runtime
# folder is the work folder.
demarre_xvfb() {
    jeu_work="$1"
    xvfb_start "${2:-1024x768x24}" || { echo "FAIL: Xvfb did not start"; return 1; }
    # A session bus of the run's own, as every desktop has, ending with the X server. Without
    # one, the game's screen-reader bridge has libdbus start a bus (dbus-launch --autolaunch) by
    # forking from one of the game's threads; in the sanitized build that child has been seen to
    # spin for ever on a lock another thread held at the fork, and the window never came.
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-launch >/dev/null; then
        eval "$(dbus-launch --sh-syntax --exit-with-x11)"
    fi
    export XDG_RUNTIME_DIR="$1"
}

# Starts the game and waits for its window, then for the game to show its open first row.
lance_jeu() {
    local jeu="$1"
    "$jeu" >"$(dirname "$jeu")/jeu.log" 2>&1 &
    jeu_pid=$!
    attend_fenetre_jeu "$(dirname "$jeu")/jeu.log" || return 1
    eval "$(xdotool getwindowgeometry --shell "$fenetre")" # WIDTH, HEIGHT
    position_client "$fenetre"
    attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#C0C0C0"
}

# Waits for the game's window ($jeu_pid's) to show and sets fenetre; fails early if the game
# ends first. On failure it says what became of the game, for a fault seen once is rarely seen
# twice: its exit status, or its windows and where each of its threads waits, then its log ($1).
attend_fenetre_jeu() {
    local journal="$1"
    fenetre=""
    # shellcheck disable=SC2317 # called through wait_for
    _fenetre_visible() {
        fenetre="$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -1 || true)"
        [ -n "$fenetre" ] || ! kill -0 "$jeu_pid" 2>/dev/null
    }
    # A generous deadline: a sanitized build, started while the other slow tests load both
    # cores, has been seen to take over ten seconds.
    if wait_for 30 _fenetre_visible && [ -n "$fenetre" ]; then
        return 0
    fi
    echo "FAIL: no window"
    if ! kill -0 "$jeu_pid" 2>/dev/null; then
        local statut=0
        wait "$jeu_pid" 2>/dev/null || statut=$?
        echo "the game ended first, with status $statut"
    else
        echo "the game runs; its windows:"
        xwininfo -root -tree 2>/dev/null | grep -i tavrel || echo "(none)"
        grep -E '^(State|Threads):' "/proc/$jeu_pid/status" 2>/dev/null || true
        if command -v gdb >/dev/null; then
            timeout 30 gdb -p "$jeu_pid" -batch -nx -ex 'thread apply all bt 12' 2>/dev/null |
                grep -E '^(Thread|#)' || true
        fi
    fi
    df -h "$(dirname "$journal")" | tail -n 1 # a full disk stops more than one test at a time
    echo "its log:"
    cat "$journal"
    return 1
}

# Sets X0/Y0 to the top-left corner of window $1's client area on the screen. xdotool's
# getwindowgeometry adds the frame's offset twice under a window manager; xwininfo's absolute
# corner is right with or without one.
position_client() {
    local infos
    infos="$(xwininfo -id "$1")"
    X0="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$infos")"
    Y0="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$infos")"
}

# How many windows titled "$1" are shown.
fenetres() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# True once the game's process has ended.
jeu_fini() { ! kill -0 "$jeu_pid" 2>/dev/null; }

# Centre of hole (row, column) and of palette peg k, in window coordinates.
trou_x() { echo $((72 + 32 * ($2 - 1) + 11)); }
trou_y() { echo $((374 - 28 * ($1 - 1) + 12)); }
pion_x() { echo $((56 + 8 + 32 * ($1 - 1) + 14)); }
pion_y() { echo $((409 + 13 + 17)); }

# Drags palette peg k onto the hole of row r, column c.
glisse() {
    xdotool mousemove $((X0 + $(pion_x "$1"))) $((Y0 + $(pion_y "$1"))) mousedown 1 \
        mousemove $((X0 + $(trou_x "$2" "$3") - 4)) $((Y0 + $(trou_y "$2" "$3"))) \
        mousemove $((X0 + $(trou_x "$2" "$3"))) $((Y0 + $(trou_y "$2" "$3"))) mouseup 1
}

# A screenshot of the whole screen into $jeu_work/ecran.png.
ecran() { import -window root "$jeu_work/ecran.png" 2>/dev/null; }

# The colour of one pixel of the window, as #RRGGBB.
pixel() {
    ecran
    convert "$jeu_work/ecran.png" -crop "1x1+$((X0 + $1))+$((Y0 + $2))" txt:- 2>/dev/null |
        grep -v '^#' | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr 'a-f' 'A-F'
}

# Waits until pixel (x, y) of the window has the colour, trying every 0.1 s (50 tries unless
# given); says what it found and fails otherwise.
attend_pixel() { # x y colour [tries]
    for _ in $(seq "${4:-50}"); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.1
    done
    echo "FAIL: pixel $1,$2 is $(pixel "$1" "$2"), expected $3"
    return 1
}

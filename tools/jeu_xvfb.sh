# Shell functions to drive the built game under an Xvfb of its own with real X pointer events.
# Source it, then: demarre_xvfb <work dir>; lance_jeu <executable>; glisse <peg> <row> <column>.
# Sets DISPLAY, xvfb_pid, jeu_pid and X0/Y0 (the top-left corner of the game's window);
# screenshots go to $jeu_work/ecran.png.

# A scratch folder in $work, removed with the game and the X server when the script ends.
dossier_de_travail() {
    work="$(mktemp -d)"
    xvfb_pid=""
    jeu_pid=""
    trap '[ -n "$jeu_pid" ] && kill "$jeu_pid" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
}

# Starts Xvfb on a display it picks itself (-displayfd), so that two runs never collide.
demarre_xvfb() {
    local work="$1" display=""
    jeu_work="$work"
    exec 3<> <(:)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        read -r -t 0.1 display <&3 || true
        [ -n "$display" ] && break
    done
    [ -n "$display" ] || { echo "FAIL: Xvfb did not start"; return 1; }
    export DISPLAY=":$display"
    export XDG_RUNTIME_DIR="$work"
}

# Starts the game and waits for its window.
lance_jeu() {
    local jeu="$1" fenetre=""
    "$jeu" >"$(dirname "$jeu")/jeu.log" 2>&1 &
    jeu_pid=$!
    for _ in $(seq 100); do
        fenetre="$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -1 || true)"
        [ -n "$fenetre" ] && break
        sleep 0.1
    done
    [ -n "$fenetre" ] || { echo "FAIL: no window"; cat "$(dirname "$jeu")/jeu.log"; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    X0=$X
    Y0=$Y
    sleep 0.5
}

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

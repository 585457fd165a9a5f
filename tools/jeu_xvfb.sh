# Shell functions to drive the built game under an Xvfb of its own with real X pointer events.
# Source it, then: demarre_xvfb <work dir>; lance_jeu <executable>; glisse <peg> <row> <column>.
# Sets DISPLAY, xvfb_pid, jeu_pid and X0/Y0 (the top-left corner of the game's window).

# Starts Xvfb on a display it picks itself (-displayfd), so that two runs never collide.
demarre_xvfb() {
    local work="$1" display=""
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

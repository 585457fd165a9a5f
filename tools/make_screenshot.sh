#!/usr/bin/env bash
# Makes docs/tavrel.png: the built game under its own Xvfb, a record at "NORMAL" and three rows
# played with real pointer drags. Usage: tools/make_screenshot.sh [<tavrel executable>]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jeu="${1:-$root/build/bin/tavrel}"
work="$(mktemp -d)"
xvfb_pid="" ; jeu_pid=""
cleanup() {
    [ -n "$jeu_pid" ] && kill "$jeu_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cp "$jeu" "$work/tavrel"
printf '[NORMAL]\nScore=70\nChampion=ALICE\n' >"$work/TAVREL.INI"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
    read -r -t 0.1 display <&3 || true
    [ -n "$display" ] && break
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work"

"$work/tavrel" >/dev/null 2>&1 &
jeu_pid=$!
fenetre=""
for _ in $(seq 100); do
    fenetre="$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -1 || true)"
    [ -n "$fenetre" ] && break
    sleep 0.1
done
[ -n "$fenetre" ] || { echo "no game window" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
sleep 0.5

# Drags palette colour k (1..6) onto the hole of row r, column c.
pose() {
    local k=$1 r=$2 c=$3
    local px=$((X + 56 + 8 + 32 * (k - 1) + 14)) py=$((Y + 409 + 13 + 17))
    local hx=$((X + 72 + 32 * (c - 1) + 11)) hy=$((Y + 374 - 28 * (r - 1) + 12))
    xdotool mousemove "$px" "$py" mousedown 1 mousemove "$((px + 4))" "$((py - 20))" \
        mousemove "$hx" "$hy" mouseup 1
    sleep 0.1
}
rangees=("4 2 3 1 5" "2 2 6 4 1" "3 4 4 2 6")
for r in 1 2 3; do
    read -r -a couleurs <<<"${rangees[$((r - 1))]}"
    for c in 1 2 3 4 5; do pose "${couleurs[$((c - 1))]}" "$r" "$c"; done
done
xdotool mousemove "$((X + 400))" "$((Y + 300))"
sleep 0.5
mkdir -p "$root/docs"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$root/docs/tavrel.png"
echo "wrote docs/tavrel.png"

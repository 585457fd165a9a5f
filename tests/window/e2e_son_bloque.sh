#!/usr/bin/env bash
# The built game with a sound server that accepts the connection and then never answers (a
# PulseAudio stopped with SIGSTOP while the game runs): the game must keep answering the pointer
# and Quitter must end it within the farewell's length and a short margin.
# Usage: e2e_son_bloque.sh <tavrel executable> <sound module>
set -uo pipefail
jeu="$1"
module="$2"
ici="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../media/sound_server_lib.sh
. "$ici/../media/sound_server_lib.sh"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
for outil in Xvfb xdotool import; do
    command -v "$outil" >/dev/null || skip "$outil is not installed"
done

start_server
# A scratch install: the game, its sound module where it looks for it, its records file.
mkdir -p "$dir/bin" "$dir/lib/tavrel"
cp "$jeu" "$dir/bin/tavrel"
cp "$module" "$dir/lib/tavrel/"
printf '[NORMAL]\nScore=ERROR\nChampion=ERROR\n' >"$dir/bin/TAVREL.INI"

session_bus_start || fail "the session bus did not start"
demarre_xvfb "$dir" || fail "Xvfb did not start"
pids+=("$xvfb_pid")
# The server's events, line by line as they come, to see the greeting arrive.
stdbuf -oL pactl subscribe >"$dir/events" 2>/dev/null &
pids+=($!)
lance_jeu "$dir/bin/tavrel" || fail "the game did not show its window"
pids+=("$jeu_pid")

# The game has met the server (its greeting went there) before the server stops.
connecte=""
for _ in $(seq 100); do
    if grep -q "'new' on sink-input" "$dir/events"; then
        connecte=1
        break
    fi
    sleep 0.1
done
[ -n "$connecte" ] || fail "the greeting never reached the sound server"
kill -STOP "$server"
echo "sound server stopped"

# Five drops on row 1: each shows at once, and the full row is scored with the server stopped.
couleurs=("#FFFFFF" "#FFFF00" "#008000" "#FF0000" "#000080")
for c in 1 2 3 4 5; do
    glisse "$c" 1 "$c"
    attend_pixel "$(trou_x 1 "$c")" "$(trou_y 1 "$c")" "${couleurs[$((c - 1))]}" 20 ||
        fail "the game does not answer"
done
echo "five drops shown while the sound server is stopped"
if [ "$(xdotool search --onlyvisible --name '^Tavrel$' | wc -l)" -gt 1 ]; then
    # A win at the first row: its message (and the champion dialog) answered until gone.
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --name '^Tavrel$' | wc -l)" -le 1 ] && break
        xdotool key Return
        sleep 0.1
    done
else
    attend_pixel "$(trou_x 2 1)" "$(trou_y 2 1)" "#C0C0C0" 20 || fail "row 2 did not open"
    echo "row 2 opened"
fi

# Quitter: saved, farewell waited for at most its length (0.63 s) and 2 s, then the end.
debut=$(date +%s%N)
xdotool mousemove $((X0 + 488 + 60)) $((Y0 + 424 + 12)) click 1
for _ in $(seq 100); do
    kill -0 "$jeu_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$jeu_pid" 2>/dev/null && fail "the game is still running 5 s after Quitter"
duree_ms=$((($(date +%s%N) - debut) / 1000000))
wait "$jeu_pid" || fail "the game ended with an error"
[ "$duree_ms" -le 3500 ] || fail "Quitter took $duree_ms ms"
grep -q '^\[HARD\]' "$dir/bin/TAVREL.INI" || fail "TAVREL.INI was not written"
echo "Quitter ended the game in $duree_ms ms with the sound server stopped"

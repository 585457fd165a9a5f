#!/usr/bin/env bash
# The built game with its cues turned off (TAVREL.INI [OPTIONS] Son=0), against a PulseAudio
# server of the test's own on a null sink, played from the keyboard under Xvfb:
#   off  start-up, a whole lost game and Quitter: no stream ever reaches the server, the sink's
#        monitor records silence, the sound back-end module is never loaded, and Quitter ends
#        the game without waiting for a farewell;
#   on   the same start, then "Son" turned on from the context menu: the end of the game is
#        heard, the module is loaded, and Quitter waits for the farewell "ABIENTOT" to be played.
# Exits 77 (skipped) when a tool is missing or no server can be started here.
# Usage: sound_off.sh <tavrel executable> <sound module>
set -uo pipefail
jeu="$1"
module="$2"
ici="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=sound_server_lib.sh
. "$ici/sound_server_lib.sh"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
for outil in Xvfb xdotool import convert stdbuf; do
    command -v "$outil" >/dev/null || skip "$outil is not installed"
done

# The farewell's length in milliseconds (tools/make_cues.sh): the least time Quitter takes when
# it waits for the cue, which the server plays in real time.
adieu_ms=627

start_server
session_bus_start || fail "the session bus did not start"
demarre_xvfb "$dir" || fail "Xvfb did not start"
pids+=("$xvfb_pid")

# The server's streams as it reports them, and what its sink plays, for the whole test.
mkfifo "$dir/subscribe"
stdbuf -oL pactl subscribe >"$dir/subscribe" 2>/dev/null &
pids+=($!)
while read -r ligne; do echo "$(date +%s%N) $ligne"; done <"$dir/subscribe" >"$dir/events" &
pids+=($!)
parec --latency-msec=10 --format=u8 --channels=1 --rate=11025 -d null.monitor >"$dir/heard.raw" &
pids+=($!)
octets() { stat -c %s "$dir/heard.raw"; }
# Recording (the monitor's silence comes in, a second after the recorder starts), and the
# subscriber hearing of other clients (each pactl here is one), before the game starts.
ecoute_prete() {
    pactl info >/dev/null 2>&1
    [ "$(octets)" -gt 0 ] && grep -q "on client" "$dir/events"
}
wait_for 5 ecoute_prete || fail "the recorder or the subscriber never reached the server"

# Everything the server did so far is in the event log: a client of ours comes and goes, and the
# log, in the server's order, shows it.
a_jour() {
    local avant
    avant=$(grep -c "'remove' on client" "$dir/events")
    pactl info >/dev/null 2>&1
    # shellcheck disable=SC2317 # called through wait_for
    _apres() { [ "$(grep -c "'remove' on client" "$dir/events")" -gt "$avant" ]; }
    wait_for 5 _apres || fail "the subscriber stopped following the server"
}
flux() { grep -c "'new' on sink-input" "$dir/events"; }
# Samples of the recording louder than a whisper, from byte $1 on.
forts() {
    tail -c +$(($1 + 1)) "$dir/heard.raw" | od -An -v -tu1 -w1 |
        awk '{ d = $1 - 128; if (d > 16 || d < -16) n++ } END { print n + 0 }'
}
# Everything the sink played so far is in the recording: it has taken in a fifth of a second more.
enregistre() {
    local avant
    avant=$(octets)
    # shellcheck disable=SC2317 # called through wait_for
    _plus() { [ "$(octets)" -ge $((avant + 2205)) ]; }
    wait_for 5 _plus || fail "the recorder stopped"
}
# Sets charge to what the game's process has mapped of the sound back-end (its module, libpulse).
lit_charge() {
    if ! cat "/proc/$jeu_pid/maps" >"$dir/maps" 2>/dev/null ||
        ! grep -q libQt6Widgets "$dir/maps"; then
        fail "the game's memory map cannot be read"
    fi
    charge=$(awk '/libtavrel_sound_pulse|libpulse/ { print $6 }' "$dir/maps" | sort -u)
}
option_son() {
    awk -F= '/^\[/ { s = $0 } s == "[OPTIONS]" && $1 == "Son" { print $2 }' "$dir/bin/TAVREL.INI"
}

# A scratch install, the module where the game looks for it, and the cues off.
mkdir -p "$dir/bin" "$dir/lib/tavrel"
cp "$jeu" "$dir/bin/tavrel"
cp "$module" "$dir/lib/tavrel/"
installe() {
    printf '[NORMAL]\nScore=ERROR\nChampion=ERROR\n[OPTIONS]\nSon=0\n' >"$dir/bin/TAVREL.INI"
}

# Twelve rows of the same colours lose a game at NORMAL unless the code is that row, which wins at
# once; either way the game ends with a cue. The boxes of a win are answered.
joue_partie() {
    xdotool key 1 1 2 2 3
    rangee_2_ouverte() { [ "$(pixel "$(trou_x 2 1)" "$(trou_y 2 1)")" = "#C0C0C0" ]; }
    gagnee() { [ "$(fenetres '^Tavrel$')" -gt 1 ]; }
    # shellcheck disable=SC2317 # called through wait_for
    jugee() { rangee_2_ouverte || gagnee; }
    wait_for 20 jugee || fail "row 1 was not scored"
    if gagnee; then
        echo "  won at row 1"
        # shellcheck disable=SC2317 # called through wait_for
        repond() { gagnee && xdotool key Return; ! gagnee; }
        wait_for 20 repond || fail "the boxes of the win stay open"
        return
    fi
    for _ in $(seq 11); do
        xdotool key 1 1 2 2 3
    done
    # shellcheck disable=SC2317 # called through wait_for
    derniere_jugee() { [ "$(pixel "$(trou_x 12 5)" "$(trou_y 12 5)")" = "#008000" ]; }
    wait_for 30 derniere_jugee || fail "row 12 was not played"
    echo "  twelve rows played, the game lost"
}

# Clicks Quitter and waits for the game's end; sets ecrit_fin_ms, from the click to the end of
# the process (every change is already in TAVREL.INI: Quitter has little or nothing left to
# write). The deadline only guards against a hang.
quitte() {
    local clic_ns fin_ns
    clic_ns=$(date +%s%N)
    xdotool mousemove $((X0 + 488 + 60)) $((Y0 + 424 + 12)) click 1
    fini() { pid_gone "$jeu_pid"; }
    wait_for 10 fini || fail "the game is still running 10 s after Quitter"
    fin_ns=$(date +%s%N)
    wait "$jeu_pid" || fail "the game ended with an error: $(tail -n 5 "$dir/bin/jeu.log")"
    grep -q '^\[STATISTIQUES\]' "$dir/bin/TAVREL.INI" || fail "the game's end is not in TAVREL.INI"
    ecrit_fin_ms=$(((fin_ns - clic_ns) / 1000000))
}

echo "off: Son=0 in TAVREL.INI"
installe
debut=$(octets)
lance_jeu "$dir/bin/tavrel" || fail "the game did not show its window"
pids+=("$jeu_pid")
lit_charge
[ -z "$charge" ] || fail "the sound back-end is loaded at start-up with the cues off: $charge"
joue_partie
lit_charge
[ -z "$charge" ] || fail "the sound back-end was loaded during the game: $charge"
quitte
a_jour
[ "$(flux)" -eq 0 ] || fail "$(flux) streams reached the server with the cues off"
enregistre
enregistres=$(($(octets) - debut))
bruit=$(forts "$debut")
[ "$bruit" -eq 0 ] || fail "the sink played $bruit loud samples with the cues off"
[ "$(option_son)" = 0 ] || fail "TAVREL.INI says Son=$(option_son) after the run"
# No farewell to wait for: no stream ever reached the server and the module was never loaded.
# (No upper bound on the time: a busy machine may be slow for other reasons; the time is shown
# beside the one with the cues on below.)
echo "  no stream, $enregistres bytes of silence recorded, module never loaded," \
    "ended $ecrit_fin_ms ms after Quitter"

echo "on: Son=0 in TAVREL.INI, then Son turned on from the menu"
installe
lance_jeu "$dir/bin/tavrel" || fail "the game did not show its window"
pids+=("$jeu_pid")
lit_charge
[ -z "$charge" ] || fail "the sound back-end is loaded at start-up with the cues off: $charge"
# The menu opens at the focused button with its first entry selected; Up goes round to the last:
# Quitter, A propos de Tavrel, Aide, Taille de la fenêtre, then Son.
menu_ouvert() { [ "$(xdotool search --onlyvisible --class 'tavrel' 2>/dev/null | wc -l)" -gt 1 ]; }
! menu_ouvert || fail "another window of the game is shown before the menu"
xdotool key shift+F10
wait_for 10 menu_ouvert || fail "Shift+F10 opened no menu"
xdotool key Up Up Up Up Up Return
son_mis() { [ "$(option_son)" = 1 ]; }
wait_for 10 son_mis || fail "Son was not turned on from the menu: Son=$(option_son)"
a_jour
[ "$(flux)" -eq 0 ] || fail "a stream reached the server before any cue"
debut=$(octets)
joue_partie
# The cue of the game's end: its stream comes and goes, and the sink plays it.
# shellcheck disable=SC2317 # called through wait_for
entendu() { [ "$(grep -c "'remove' on sink-input" "$dir/events")" -ge 1 ]; }
wait_for 15 entendu || fail "the end of the game was not heard after Son was turned on"
# shellcheck disable=SC2317 # called through wait_for
fort() { [ "$(forts "$debut")" -ge 1100 ]; }
wait_for 5 fort || fail "the sink heard only $(forts "$debut") loud samples of the game's end"
lit_charge
grep -q libtavrel_sound_pulse <<<"$charge" ||
    fail "the sound module is not loaded once a cue has played"
flux_avant=$(flux)
quitte
a_jour
[ "$(flux)" -gt "$flux_avant" ] || fail "the farewell never reached the server"
# Waited for: the end comes no sooner than the farewell has been played.
[ "$ecrit_fin_ms" -ge "$adieu_ms" ] ||
    fail "Quitter ended the game $ecrit_fin_ms ms after the click, before the farewell's end"
echo "  the game's end heard ($(forts "$debut") loud samples), module loaded," \
    "ended $ecrit_fin_ms ms after Quitter, the farewell played"
echo PASS

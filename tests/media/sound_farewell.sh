#!/usr/bin/env bash
# The built game, cues on, against a PulseAudio server of the test's own on a null sink left to
# run ahead (its monitor recorded with the recorder's default latency), under Xvfb and openbox:
# a peg placed, the greeting heard, then a real click on "Quitter". The game ends, the peg is in
# TAVREL.INI, and the sink has played the whole farewell "ABIENTOT": its monitor recorded as
# many loud samples as the cue itself holds, after the click and by the game's end.
# Exits 77 (skipped) when a tool is missing or no server can be started here.
# Usage: sound_farewell.sh <tavrel executable> <sound module>
set -uo pipefail
jeu="$1"
module="$2"
ici="$(cd "$(dirname "$0")" && pwd)"
adieu="$ici/../../resources/sons/ABIENTOT.wav"
# shellcheck source=sound_server_lib.sh
. "$ici/sound_server_lib.sh"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
for outil in Xvfb xdotool openbox xprop sox od; do
    command -v "$outil" >/dev/null || skip "$outil is not installed"
done

start_server
session_bus_start || fail "the session bus did not start"
demarre_xvfb "$dir" || fail "Xvfb did not start"
pids+=("$xvfb_pid")
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
pids+=($!)
gere() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 gere || fail "openbox did not start: $(tail -n 3 "$dir/openbox.log")"

# Everything the sink plays, as 8-bit mono at 11025 Hz, and the farewell itself in that form.
parec --format=u8 --channels=1 --rate=11025 -d null.monitor >"$dir/heard.raw" &
pids+=($!)
octets() { stat -c %s "$dir/heard.raw"; }
# Samples louder than a whisper, in a file from byte $2 on.
forts() {
    tail -c +$(($2 + 1)) "$1" | od -An -v -tu1 -w1 |
        awk '{ d = $1 - 128; if (d > 16 || d < -16) n++ } END { print n + 0 }'
}
sox "$adieu" -t raw -r 11025 -c 1 -b 8 -e unsigned-integer "$dir/adieu.raw" ||
    fail "sox could not convert the farewell"
attendus=$(forts "$dir/adieu.raw" 0)
[ "$attendus" -gt 1000 ] || fail "the farewell holds only $attendus loud samples"
enregistre() { [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; }
wait_for 5 enregistre || fail "the recorder never reached the server"

mkdir -p "$dir/bin" "$dir/lib/tavrel"
cp "$jeu" "$dir/bin/tavrel"
cp "$module" "$dir/lib/tavrel/libtavrel_sound_pulse.so"
printf '[NORMAL]\nScore=ERROR\nChampion=ERROR\n' >"$dir/bin/TAVREL.INI"
# Started here rather than by lance_jeu, which reads the board's pixels where a window with no
# frame has them; the clicks below are given in the window's own coordinates.
"$dir/bin/tavrel" >"$dir/bin/jeu.log" 2>&1 &
jeu_pid=$!
pids+=("$jeu_pid")
montree() {
    fenetre="$(xdotool search --onlyvisible --pid "$jeu_pid" --name '^Tavrel$' 2>/dev/null | head -1)"
    [ -n "$fenetre" ]
}
wait_for 30 montree || fail "the game did not show its window: $(tail -n 5 "$dir/bin/jeu.log")"
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$fenetre" ]; }
wait_for 10 active || fail "the game's window never became active"

# A cue's stream on the server (the paused one the game keeps between cues is "Veille").
cue() { pactl list sink-inputs 2>/dev/null | grep -q 'media.name = "Son"'; }
wait_for 10 cue || fail "the greeting never reached the server"
fin_cue() { ! cue; }
wait_for 10 fin_cue || fail "the greeting's stream never ended"
xdotool key --window "$fenetre" 1
garde() { grep -q '^\[PARTIE\]' "$dir/bin/TAVREL.INI"; }
wait_for 10 garde || fail "the peg placed was not saved"

# The greeting is all in the recording once the recorder has taken in a fifth of a second more
# (and at least one of its fragments) since the greeting's stream ended.
avant=$(octets)
plus() { [ "$(octets)" -ge $((avant + 2205)) ]; }
wait_for 10 plus || fail "the recorder stopped"
debut=$(octets)
xdotool mousemove --window "$fenetre" 548 436 mousedown 1 mouseup 1
fini() { pid_gone "$jeu_pid"; }
wait_for 10 fini || fail "the game is still running 10 s after Quitter"
wait "$jeu_pid" || fail "the game ended with an error: $(tail -n 5 "$dir/bin/jeu.log")"
garde || fail "the game in progress is not in TAVREL.INI after Quitter"
# What the sink played by the game's end reaches the recording a fragment later.
apres=$(octets)
encore() { [ "$(octets)" -ge $((apres + 2205)) ]; }
wait_for 10 encore || fail "the recorder stopped"
entendus=$(forts "$dir/heard.raw" "$debut")
echo "the farewell holds $attendus loud samples; the sink played $entendus after the click"
# Resampling moves a few samples across the threshold: within 2 %.
[ $((entendus * 100)) -ge $((attendus * 98)) ] ||
    fail "only $entendus of the farewell's $attendus loud samples were played"
echo PASS

#!/usr/bin/env bash
# Peak resident memory of the built game once its greeting has been played through a PulseAudio
# server on a null sink, against a minimal Qt Widgets window of the same size at its first
# frame, both under an Xvfb of their own. Prints the medians over the runs and their ratio.
# Usage: memoire_apres_son.sh <tavrel> <sound module> <demarrage_minimal> [runs, default 5]
set -uo pipefail
jeu="$1" module="$2" minimal="$3" runs="${4:-5}"
ici="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../tests/media/sound_server_lib.sh
. "$ici/../../tests/media/sound_server_lib.sh"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
start_server
mkdir -p "$dir/bin" "$dir/lib/tavrel"
cp "$jeu" "$dir/bin/tavrel"
cp "$module" "$dir/lib/tavrel/"
demarre_xvfb "$dir" || fail "Xvfb did not start"
pids+=("$xvfb_pid")

kib() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$dir/jeu.kib"
: >"$dir/minimal.kib"
for _ in $(seq "$runs"); do
    printf '[NORMAL]\nScore=ERROR\nChampion=ERROR\n' >"$dir/bin/TAVREL.INI"
    : >"$dir/events"
    stdbuf -oL pactl subscribe >>"$dir/events" 2>/dev/null &
    subscriber=$!
    "$dir/bin/tavrel" >"$dir/jeu.log" 2>&1 &
    game=$!
    # The greeting has been played whole and its stream closed.
    deadline=$((SECONDS + 20))
    until grep -q "'remove' on sink-input" "$dir/events"; do
        [ $SECONDS -lt $deadline ] || fail "the greeting was never played"
        sleep 0.05
    done
    echo "$(kib "$game" VmHWM) $(kib "$game" VmRSS)" >>"$dir/jeu.kib"
    kill "$game" "$subscriber"
    wait "$game" "$subscriber" 2>/dev/null
    # "peint <clock> <peak KiB>" at its first frame, then it ends.
    "$minimal" | awk '{ print $3 }' >>"$dir/minimal.kib"
done

pic=$(cut -d' ' -f1 "$dir/jeu.kib" | median)
rss=$(cut -d' ' -f2 "$dir/jeu.kib" | median)
ref=$(median <"$dir/minimal.kib")
awk -v p="$pic" -v r="$rss" -v m="$ref" -v n="$runs" 'BEGIN {
    printf "game after its greeting: peak %.1f MiB, resident %.1f MiB; minimal Qt window: peak %.1f MiB; ratio of peaks %.3f (medians of %d runs)\n",
           p / 1024, r / 1024, m / 1024, p / m, n }'

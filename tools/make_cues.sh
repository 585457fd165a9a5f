#!/usr/bin/env bash
# Speaks the six cues of the game with espeak-ng's French voice and writes them to
# resources/sons/<NAME>.wav as plain RIFF WAVE images: PCM, mono, 11025 Hz, 8-bit unsigned,
# a 16-byte "fmt " chunk, a LIST/INFO credit, and the pad byte after odd-length sound data.
# sox writes 8-bit files with an extended header, so the header is written here by hand.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/resources/sons}"
voice="${TAVREL_VOICE:-fr}"
rate=11025

# name | text | length to aim at in seconds (the cue is stretched only within 0.75..1.33)
cues=(
    "BONJOUR|Bonjour|0.750"
    "ABIENTOT|À bientôt|0.627"
    "BRAVO|Bravo|0.735"
    "EXCELLENT|Excellent|1.007"
    "NIVSUP|Niveau supérieur|1.830"
    "ESSAYEZ|Essayez encore|1.252"
)

for tool in espeak-ng sox xxd; do
    command -v "$tool" >/dev/null || { echo "make_cues.sh: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Little-endian binary writers.
u32() { printf '%08x' "$1" | sed -E 's/(..)(..)(..)(..)/\4\3\2\1/' | xxd -r -p; }
u16() { printf '%04x' "$1" | sed -E 's/(..)(..)/\2\1/' | xxd -r -p; }

credit="tools/make_cues.sh: espeak-ng -v $voice, sox"
credit_len=$((${#credit} + 1))         # with its terminating zero
credit_pad=$((credit_len % 2))
info_len=$((4 + 8 + credit_len + credit_pad))

for cue in "${cues[@]}"; do
    IFS='|' read -r name text target <<<"$cue"
    espeak-ng -v "$voice" -s 150 -w "$work/$name.spoken.wav" "$text"

    # Trim the silence espeak-ng leaves around the words, then bring the length near the target.
    sox "$work/$name.spoken.wav" "$work/$name.trim.wav" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    natural="$(soxi -D "$work/$name.trim.wav")"
    factor="$(awk -v n="$natural" -v t="$target" 'BEGIN {
        f = n / t; if (f < 0.75) f = 0.75; if (f > 1.33) f = 1.33; printf "%.4f", f }')"

    sox -R "$work/$name.trim.wav" -r "$rate" -c 1 -b 8 -e unsigned-integer -t raw "$work/$name.raw" \
        tempo -s "$factor" fade t 0.01 0 0.02 gain -n -1 rate -v "$rate"

    data_len="$(stat -c %s "$work/$name.raw")"
    data_pad=$((data_len % 2))
    fact_len=0
    if [ "$name" = BONJOUR ]; then fact_len=12; fi
    riff_len=$((4 + 24 + fact_len + 8 + data_len + data_pad + 8 + info_len))

    {
        printf 'RIFF'; u32 "$riff_len"; printf 'WAVE'
        printf 'fmt '; u32 16
        u16 1; u16 1; u32 "$rate"; u32 "$rate"; u16 1; u16 8
        if [ "$fact_len" -ne 0 ]; then printf 'fact'; u32 4; u32 "$data_len"; fi
        printf 'data'; u32 "$data_len"; cat "$work/$name.raw"
        if [ "$data_pad" -ne 0 ]; then printf '\0'; fi
        printf 'LIST'; u32 "$info_len"; printf 'INFO'
        printf 'ISFT'; u32 "$credit_len"; printf '%s\0' "$credit"
        if [ "$credit_pad" -ne 0 ]; then printf '\0'; fi
    } >"$out/$name.wav"

    printf '%-10s %6d bytes, %5d samples, %.3f s\n' "$name" "$(stat -c %s "$out/$name.wav")" \
        "$data_len" "$(awk -v n="$data_len" -v r="$rate" 'BEGIN { print n / r }')"
done

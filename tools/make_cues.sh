#!/usr/bin/env bash
# Speaks the six cues of the game with espeak-ng's French voice and writes them to
# resources/sons/<NAME>.wav as plain RIFF WAVE images: PCM, mono, 11025 Hz, 8-bit unsigned,
# a 16-byte "fmt " chunk, a LIST/INFO credit, and the pad byte after odd-length sound data.
# sox writes 8-bit files with an extended header, so the header is written here by hand.
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="${1:-$racine/resources/sons}"
voix="${TAVREL_VOICE:-fr}"
frequence=11025

# name | text | length to aim at in seconds (the cue is stretched only within 0.75..1.33)
sons=(
    "BONJOUR|Bonjour|0.750"
    "ABIENTOT|À bientôt|0.627"
    "BRAVO|Bravo|0.735"
    "EXCELLENT|Excellent|1.007"
    "NIVSUP|Niveau supérieur|1.830"
    "ESSAYEZ|Essayez encore|1.252"
)

for outil in espeak-ng sox xxd; do
    command -v "$outil" >/dev/null || { echo "make_cues.sh: $outil is missing" >&2; exit 1; }
done

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
mkdir -p "$sortie"

# Little-endian binary writers.
u32() { printf '%08x' "$1" | sed -E 's/(..)(..)(..)(..)/\4\3\2\1/' | xxd -r -p; }
u16() { printf '%04x' "$1" | sed -E 's/(..)(..)/\2\1/' | xxd -r -p; }

credit="tools/make_cues.sh: espeak-ng -v $voix, sox"
longueur_credit=$((${#credit} + 1))         # with its terminating zero
bourrage_credit=$((longueur_credit % 2))
longueur_info=$((4 + 8 + longueur_credit + bourrage_credit))

for son in "${sons[@]}"; do
    IFS='|' read -r nom texte cible <<<"$son"
    espeak-ng -v "$voix" -s 150 -w "$travail/$nom.spoken.wav" "$texte"

    # Trim the silence espeak-ng leaves around the words, then bring the length near the target.
    sox "$travail/$nom.spoken.wav" "$travail/$nom.trim.wav" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    naturelle="$(soxi -D "$travail/$nom.trim.wav")"
    facteur="$(awk -v n="$naturelle" -v t="$cible" 'BEGIN {
        f = n / t; if (f < 0.75) f = 0.75; if (f > 1.33) f = 1.33; printf "%.4f", f }')"

    sox -R "$travail/$nom.trim.wav" -r "$frequence" -c 1 -b 8 -e unsigned-integer -t raw "$travail/$nom.raw" \
        tempo -s "$facteur" fade t 0.01 0 0.02 gain -n -1 rate -v "$frequence"

    longueur_donnees="$(stat -c %s "$travail/$nom.raw")"
    bourrage_donnees=$((longueur_donnees % 2))
    longueur_fact=0
    if [ "$nom" = BONJOUR ]; then longueur_fact=12; fi
    longueur_riff=$((4 + 24 + longueur_fact + 8 + longueur_donnees + bourrage_donnees + 8 + longueur_info))

    {
        printf 'RIFF'; u32 "$longueur_riff"; printf 'WAVE'
        printf 'fmt '; u32 16
        u16 1; u16 1; u32 "$frequence"; u32 "$frequence"; u16 1; u16 8
        if [ "$longueur_fact" -ne 0 ]; then printf 'fact'; u32 4; u32 "$longueur_donnees"; fi
        printf 'data'; u32 "$longueur_donnees"; cat "$travail/$nom.raw"
        if [ "$bourrage_donnees" -ne 0 ]; then printf '\0'; fi
        printf 'LIST'; u32 "$longueur_info"; printf 'INFO'
        printf 'ISFT'; u32 "$longueur_credit"; printf '%s\0' "$credit"
        if [ "$bourrage_credit" -ne 0 ]; then printf '\0'; fi
    } >"$sortie/$nom.wav"

    printf '%-10s %6d bytes, %5d samples, %.3f s\n' "$nom" "$(stat -c %s "$sortie/$nom.wav")" \
        "$longueur_donnees" "$(awk -v n="$longueur_donnees" -v r="$frequence" 'BEGIN { print n / r }')"
done

#!/usr/bin/env bash
# Draws the game's title picture and icon into resources/images/ (or the folder given) with
# ImageMagick.
#   titre.bmp        140 x 185, 24 bits: "Tavrel" in gold on a red diagonal band over green
#   titre@2x.png     the same picture drawn at 280 x 370, for screens at twice the density
#   tavrel-<n>.png   the icon at 16 ... 256: five red question marks above three rows of pegs
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="${1:-$racine/resources/images}"
empattement=/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf
baton=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
mkdir -p "$sortie"

# --- Title picture ------------------------------------------------------------------------
# Drawn at a whole scale n of its 140 x 185 design: every length below is in design pixels.
# The band runs from the bottom-left corner up to the top-right one.
angle=-52.9

titre() { # n output
    local n="$1" sortie="$2"
    px() { echo $(($1 * n)); }
    local w=$(px 140) h=$(px 185)
    convert -size "${w}x${h}" radial-gradient:'#1f9c3c'-'#0b4f1c' "$travail/fond.png"

    # A red band with thin gold edges, drawn level and turned onto the diagonal.
    convert -size "$(px 300)x$(px 62)" xc:none \
        -fill '#e6b422' -draw "rectangle 0,0 $(($(px 300) - 1)),$(($(px 62) - 1))" \
        -fill '#7a0c0c' -draw "rectangle 0,$(px 3) $(($(px 300) - 1)),$(($(px 59) - 1))" \
        -size "$(px 300)x$(px 50)" gradient:'#e01818'-'#a00c0c' -geometry "+0+$(px 6)" -composite \
        -background none -rotate "$angle" "$travail/bande.png"

    # Gold letters: a vertical gold gradient seen through the text, over a dark shadow.
    local lt=$(px 230) ht=$(px 70) demi=$(px 35)
    convert -size "${lt}x${ht}" xc:none -font "$empattement" -pointsize "$(px 54)" -gravity center \
        -fill white -annotate +0+0 'Tavrel' "$travail/masque.png"
    convert -size "${lt}x${ht}" gradient:'#fff6b0'-'#c8921a' \
        \( -size "${lt}x${demi}" gradient:'#fff6b0'-'#f2c230' \
           -size "${lt}x${demi}" gradient:'#d9a21c'-'#8f6410' -append \) \
        -compose over -composite \
        "$travail/masque.png" -alpha off -compose CopyOpacity -composite "$travail/or.png"
    convert "$travail/masque.png" -fill '#2a0000' -colorize 100 -blur "0x$(echo "1.2 * $n" | bc)" \
        "$travail/ombre.png"
    convert -size "$(px 236)x$(px 76)" xc:none \
        "$travail/ombre.png" -geometry "+$(px 5)+$(px 5)" -composite \
        "$travail/or.png" -geometry "+$(px 3)+$(px 3)" -composite \
        \( "$travail/masque.png" -fill '#5a3a00' -colorize 100 -morphology EdgeOut "Diamond:$n" \) \
        -geometry "+$(px 3)+$(px 3)" -compose dst-over -composite \
        -background none -rotate "$angle" "$travail/titre.png"

    convert "$travail/fond.png" \
        "$travail/bande.png" -gravity center -composite \
        "$travail/titre.png" -gravity center -geometry +0+0 -composite \
        -alpha off -type TrueColor "$sortie"
}

titre 1 "BMP3:$sortie/titre.bmp"
titre 2 "PNG24:$sortie/titre@2x.png"

# --- Icon ----------------------------------------------------------------------------------
# Drawn on a 32-unit grid and scaled to each size.
pions() {
    local couleurs=("$@") y x i=0
    for y in 18.5 23.5 28.5; do
        for x in 5 10.5 16 21.5 27; do
            printf "fill '%s' circle %s,%s %s,%s\n" "${couleurs[i]}" "$x" "$y" "$x" "$(echo "$y - 2.3" | bc)"
            i=$((i + 1))
        done
    done
}

cat > "$travail/icone.mvg" <<MVG
stroke '#0a3030' stroke-width 0.8
fill '#008080' roundrectangle 0.5,0.5 31.5,31.5 4,4
stroke none
fill '#004848' roundrectangle 2,2 30,13.5 2,2
stroke '#101010' stroke-width 0.5
$(pions '#ffffff' '#ffff00' '#008000' '#ff0000' '#000080' \
       '#000000' '#ffffff' '#ffff00' '#ffff00' '#008000' \
       '#ff0000' '#000080' '#ffffff' '#000000' '#ffff00')
MVG

# Each question mark stands in a 5-unit cell above its column of pegs: a ring opened at the
# lower left (red disc, band-coloured hole and wedge), a rounded end, a stem and a dot.
points_interrogation() {
    local k c
    for k in 0 1 2 3 4; do
        c=$(echo "5 + 5.5 * $k" | bc)
        calcule() { echo "scale=3; $c + $1" | bc; }
        echo "fill '#ff2020' circle $c,3.7 $(calcule 2.3),3.7"
        echo "fill '#004848' circle $c,3.7 $(calcule 1.2),3.7"
        echo "fill '#004848' polygon $c,3.7 $(calcule -0.3),7 $(calcule -2.45),7 $(calcule -2.45),3.9"
        echo "fill '#ff2020' circle $(calcule -1.75),3.75 $(calcule -1.2),3.75"
        echo "fill '#ff2020' rectangle $(calcule -0.55),5.2 $(calcule 0.55),7.4"
        echo "fill '#ff2020' circle $c,9.5 $(calcule 0.75),9.5"
    done
}

{ echo "stroke none"; points_interrogation; } >> "$travail/icone.mvg"

for n in 16 32 48 64 96 128 256; do
    s=$(echo "scale=4; $n / 32" | bc)
    convert -size "${n}x${n}" xc:none \
        -draw "scale $s,$s $(tr '\n' ' ' < "$travail/icone.mvg")" \
        "PNG32:$sortie/tavrel-$n.png"
done

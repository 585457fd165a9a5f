#!/usr/bin/env bash
# The built game killed with SIGKILL at each step of one save of TAVREL.INI, under its own Xvfb
# with real X key events. The save is the one Return in the champion dialog asks for: the code of
# the fixed number (numero_fixe), learned from a lost game, found in row 1 at NORMAL, 120 points
# and the name ALI, while the file also keeps a game set aside with two pegs in its open row.
# A first run, with strace attached to the keeper's thread alone, lists the file system calls of
# that save; then, for each one, a run is killed by strace on entering it (the call never runs).
# After each kill:
#  - the file parses, and is either the file as it was before Return (same bytes) or the one the
#    save makes (the same but for the copy's identity and its time), the new one exactly when the
#    kill came after the rename that puts it in place: never half of one, never older;
#  - the game started again has removed what the killed save left (its temporary file, its lock);
#  - Ctrl+Z brings back the game set aside, pixel for pixel, with the record in its points column
#    and its champion caption when the file holds it, without them otherwise.
# Prints a table: each step, what the file held afterwards, what the kill left.
# Usage: e2e_sauvegarde_tuee.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
ici="$(dirname "$0")"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
outils_requis Xvfb xdotool import convert compare identify strace
dossier_de_travail
copie_jeu "$jeu"
numero_fixe
session_bus_start
demarre_xvfb "$work"
ini="$work/TAVREL.INI"
# The calls that change files or their names, and those that open or close them.
APPELS=openat,write,fsync,fdatasync,ftruncate,fchmod,flock,close,link,linkat,rename,renameat,renameat2,unlink,unlinkat
echo "game number: $NUMERO_FIXE; calls followed: $APPELS"

valeur() { # file section key
    sed -n "/^\[$2\]/,/^\[/{s/^$3=//p}" "$1"
}
# A records file as the game's reader takes it: sections and key=value lines, nothing else.
se_lit() { ! grep -qvE '^$|^\[[^]=]+\]$|^[A-Za-z0-9.]+=' "$1"; }
# The file but for what differs from one run to the next: which copy wrote the game, and when.
sans_identite() { grep -vE '^(Copie|Moment)=' "$1"; }
# The games killed here are disowned: the shell would report each one killed by a signal.
lance_sans_suivi() {
    lance_jeu_fixe "$work/tavrel"
    disown "$jeu_pid"
}
sans_arret() {
    kill -KILL "$jeu_pid" 2>/dev/null || true
    wait_for 10 jeu_fini || { echo "FAIL: the game outlived SIGKILL"; exit 1; }
    jeu_pid=""
}
boite_ouverte() { [ "$(fenetres '^Tavrel$')" -eq 2 ]; }
champion_ouvert() {
    champion_id="$(xdotool search --onlyvisible --name '^CHAMPION$' 2>/dev/null | head -1 || true)"
    [ -n "$champion_id" ]
}
restes() { # what a killed save may leave beside the file
    local f liste=()
    for f in "$ini".??????; do
        [ -e "$f" ] && liste+=("${f##*/}")
    done
    [ ! -e "$ini.lock" ] || liste+=("TAVREL.INI.lock")
    echo "${liste[*]:-}"
}
sans_restes() { [ -z "$(restes)" ]; }

# The keeper's thread: the one thread of the game, besides the main one, that bears its name (Qt
# names its own threads). Sets gardien.
fil_gardien() {
    local t fils=()
    for t in /proc/"$jeu_pid"/task/*; do
        [ "${t##*/}" != "$jeu_pid" ] || continue
        [ "$(cat "$t/comm" 2>/dev/null)" != tavrel ] || fils+=("${t##*/}")
    done
    [ "${#fils[@]}" -eq 1 ] || return 1
    gardien="${fils[0]}"
}
# The keeper waits for work (in futex, no lock held), and the check given holds.
au_repos() {
    fil_gardien && [ ! -e "$ini.lock" ] &&
        [ "$(cut -d' ' -f1 "/proc/$jeu_pid/task/$gardien/syscall" 2>/dev/null)" = 202 ] && "$@"
}
victoire_gardee() { [ "$(valeur "$ini" STATISTIQUES NORMAL.Ligne1)" = "$victoires" ]; }
record_garde() { [ "$(valeur "$ini" NORMAL Champion)" = ALI ]; }

# strace attached to the keeper's thread alone, its calls into $1, the rest of the options given.
attache() {
    local journal="$1"
    shift
    {
        start_tied strace_pid strace -p "$gardien" -o "$journal" -y -s 0 "$@"
    } 2>"$journal.err"
    # shellcheck disable=SC2317 # called through wait_for
    _attache() { grep -q attached "$journal.err" || pid_gone "$strace_pid"; }
    if ! wait_for 10 _attache || ! grep -q attached "$journal.err"; then
        echo "FAIL: strace did not attach: $(cat "$journal.err")"
        exit 1
    fi
}
detache() {
    stop_pid "$strace_pid"
    strace_pid=""
}

# The game started on the file set aside ($work/modele.ini), the code typed, the win's box
# answered and ALI typed in the champion dialog; once the keeper has saved the win, the file is
# copied to $work/avant.ini. What Return saves next is the save under test.
jusquau_champion() {
    # What an earlier step left is not this one's.
    rm -f "$ini".?????? "$ini.lock"
    cp "$work/modele.ini" "$ini"
    lance_sans_suivi
    xdotool windowfocus --sync "$fenetre"
    # shellcheck disable=SC2046 # one key a digit
    xdotool key --delay 30 $(grep -o . <<<"$code")
    wait_for 10 boite_ouverte || { echo "FAIL: no box after the code in row 1"; exit 1; }
    xdotool key Return
    wait_for 10 champion_ouvert || { echo "FAIL: no champion dialog after the win"; exit 1; }
    xdotool windowfocus --sync "$champion_id" type --delay 20 ALI
    wait_for 10 au_repos victoire_gardee ||
        { echo "FAIL: the win is not saved (keeper's thread: ${gardien:-none found})"; cat "$ini"; exit 1; }
    cp "$ini" "$work/avant.ini"
}

# Started again on what the file holds, the killed save's leftovers gone (else false), Ctrl+Z.
reprise() {
    lance_sans_suivi
    xdotool windowfocus --sync "$fenetre"
    loin
    wait_for 10 sans_restes || return 1
    xdotool key ctrl+z
}

# --- The code, and the game set aside -----------------------------------------------------------
lance_jeu_fixe "$work/tavrel"
xdotool windowfocus --sync "$fenetre"
apprend_code
xdotool mousemove $((X0 + 548)) $((Y0 + 60)) click 1 # Nouvelle partie
loin
wait_for 10 rangee_ouverte 1 || { echo "FAIL: Nouvelle partie opened no row 1"; exit 1; }
# Row 1: the code with its first peg changed, which cannot win; then two pegs in row 2.
# shellcheck disable=SC2046 # one key a digit
xdotool key --delay 30 $(grep -o . <<<"$((${code:0:1} % 6 + 1))${code:1}")
wait_for 10 rangee_ouverte 2 || { echo "FAIL: row 1 did not open row 2"; exit 1; }
xdotool key --delay 30 1 2
attend_pixel "$(trou_x 2 2)" "$(trou_y 2 2)" "${TEINTES[1]}"
kill -TERM "$jeu_pid"
wait_for 15 jeu_fini || { echo "FAIL: the game did not end after SIGTERM"; exit 1; }
wait "$jeu_pid" || { echo "FAIL: the game ended with an error after SIGTERM"; exit 1; }
jeu_pid=""
[ "$(valeur "$ini" PARTIE Ouverte)" = "12..." ] ||
    { echo "FAIL: the game set aside is not in [PARTIE]"; cat "$ini"; exit 1; }
cp "$ini" "$work/modele.ini"
victoires=$(($(valeur "$ini" STATISTIQUES NORMAL.Ligne1) + 1))

# Its picture once taken back, no record at NORMAL.
cp "$work/modele.ini" "$ini"
lance_sans_suivi
xdotool windowfocus --sync "$fenetre"
loin
photo_stable "$work/depart.png"
xdotool key ctrl+z
attend_pixel "$(trou_x 2 2)" "$(trou_y 2 2)" "${TEINTES[1]}"
photo_stable "$work/ancienne.png"
[ "$(ecart "$work/depart.png" "$work/ancienne.png")" != 0 ] ||
    { echo "FAIL: Ctrl+Z brought nothing back"; exit 1; }
sans_arret
echo "set aside: a game at NORMAL, row 1 scored, two pegs in row 2"

# --- The save, followed ---------------------------------------------------------------------
jusquau_champion
attache "$work/suivie.log" -e trace="$APPELS"
xdotool key Return
wait_for 15 au_repos record_garde || { echo "FAIL: Return did not save the record"; cat "$ini"; exit 1; }
detache
cp "$ini" "$work/nouvelle.ini"
sans_arret
for f in avant nouvelle; do
    se_lit "$work/$f.ini" || { echo "FAIL: $f.ini does not parse"; cat "$work/$f.ini"; exit 1; }
done
if [ "$(valeur "$work/avant.ini" NORMAL Score)" != ERROR ] ||
    [ "$(valeur "$work/nouvelle.ini" NORMAL Score)" != 120 ]; then
    echo "FAIL: the record is not what the save changes"
    exit 1
fi
[ "$(valeur "$work/nouvelle.ini" PARTIE Ouverte)" = "12..." ] ||
    { echo "FAIL: the save dropped the game set aside"; cat "$work/nouvelle.ini"; exit 1; }
reprise || { echo "FAIL: leftovers after a save that completed: $(restes)"; exit 1; }
attend_pixel "$(trou_x 2 2)" "$(trou_y 2 2)" "${TEINTES[1]}"
photo_stable "$work/nouvelle.png"
sans_arret
[ "$(ecart "$work/ancienne.png" "$work/nouvelle.png")" != 0 ] ||
    { echo "FAIL: the game taken back looks the same with the record and without it"; exit 1; }
[ "$(grep -c 'TAVREL.INI.lock", O_RDWR|O_CREAT' "$work/suivie.log")" = 1 ] ||
    { echo "FAIL: Return made other than one save:"; cat "$work/suivie.log"; exit 1; }

# The steps: name, its count among calls of that name, the call as traced (paths relative to the
# work folder; commune leaves the temporary names and the numbers out, so that two runs compare).
court() {
    sed -i -E -e "s|$work/||g; s|([\"<])$work([\">])|\1.\2|g; s|AT_FDCWD<[^>]*>, ||g; s/\) +=/) =/" "$1"
}
court "$work/suivie.log"
mapfile -t etapes < <(awk '!/^(\+\+\+|---)/ {
    nom = substr($0, 1, index($0, "(") - 1); n[nom]++; print nom "\t" n[nom] "\t" $0 }' "$work/suivie.log")
commune() { sed -E 's/ = [^=]*$//; s/TAVREL\.INI\.[A-Za-z0-9]{6}/TAVREL.INI.XXXXXX/g; s/[0-9]+/N/g'; }
# The step that puts the new file in place: from it on, a kill leaves the new one.
en_place=""
for i in "${!etapes[@]}"; do
    IFS=$'\t' read -r nom n appel <<<"${etapes[i]}"
    if [[ "$appel" =~ ^(rename|renameat2?|linkat|link)\(.*\"TAVREL\.INI\"[,\)].*\ =\ 0$ ]]; then
        en_place=$((i + 1))
        break
    fi
done
fautes=0
if [ -n "$en_place" ]; then
    echo "one save: ${#etapes[@]} calls, the new file in place at call $en_place"
else
    # Written in place: each kill is still run, either save taken as expected.
    echo "FAIL: no rename puts the new file in place; the save is made of:"
    cat "$work/suivie.log"
    fautes=1
fi

# --- Killed at each step -------------------------------------------------------------------------
echo "Killed on entering each call of one save (Return in the champion dialog), then started again:"
printf '%4s | %-13s | %-74s | %-13s | %s\n' step "call" "as traced in the keeper's thread (when not killed)" \
    "file after" "left by the kill"
for i in "${!etapes[@]}"; do
    IFS=$'\t' read -r nom n appel <<<"${etapes[i]}"
    etape=$((i + 1))
    jusquau_champion
    attache "$work/tuee.log" -e trace="$nom" -e inject="$nom:signal=KILL:when=$n"
    xdotool key Return
    wait_for 15 jeu_fini || { echo "FAIL: step $etape ($nom #$n): the game was not killed"; exit 1; }
    jeu_pid=""
    wait_for 10 pid_gone "$strace_pid" || true
    detache
    faute=""
    court "$work/tuee.log"
    tuee="$(grep -vE '^(\+\+\+|---)' "$work/tuee.log" | tail -1)"
    grep -q '^+++ killed by SIGKILL' "$work/tuee.log" || faute+=" not killed by SIGKILL;"
    if [ "$(grep -cvE '^(\+\+\+|---)' "$work/tuee.log")" != "$n" ] ||
        [ "$(commune <<<"$tuee")" != "$(commune <<<"$appel")" ]; then
        faute+=" killed at $tuee;"
    fi
    laisse="$(restes)"
    if ! se_lit "$ini"; then
        tenu="unreadable"
    elif cmp -s "$ini" "$work/avant.ini"; then
        tenu="previous save"
    elif [ "$(sans_identite "$ini")" = "$(sans_identite "$work/nouvelle.ini")" ]; then
        tenu="new save"
    else
        tenu="neither save"
        { diff "$work/avant.ini" "$ini" || true; } | head -12
    fi
    if [ -z "$en_place" ]; then
        [[ "$tenu" == *" save" && "$tenu" != "neither save" ]] || faute+=" held $tenu;"
    else
        attendu="previous save"
        [ "$etape" -le "$en_place" ] || attendu="new save"
        [ "$tenu" = "$attendu" ] || faute+=" held $tenu, not the $attendu;"
    fi
    photo="$work/ancienne.png"
    [ "$tenu" != "new save" ] || photo="$work/nouvelle.png"
    if ! reprise; then
        faute+=" started again, leftovers stay: $(restes);"
    elif ! attend_photo "$photo"; then
        faute+=" Ctrl+Z did not bring back the game set aside as the file holds it;"
    fi
    sans_arret
    printf '%4d | %-9s #%-2d | %-74.74s | %-13s | %s' "$etape" "$nom" "$n" "$appel" "$tenu" \
        "${laisse:--}"
    if [ -n "$faute" ]; then
        fautes=$((fautes + 1))
        printf '  FAIL:%s' "$faute"
    fi
    echo
done
[ "$fautes" = 0 ] || { echo "FAIL: $fautes fault(s) over ${#etapes[@]} steps"; exit 1; }
echo "every step: the file held the previous save or the new one, leftovers cleaned at start-up," \
    "the game set aside back by Ctrl+Z"

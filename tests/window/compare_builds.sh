#!/usr/bin/env bash
# Compares two builds of Tavrel as a player sees them and as a screen reader tells them, for
# changes that must leave both alone (the window, the dialogs and the screen-reader code
# restructured). Each build is run through the same fixed inputs; the pictures must match pixel
# for pixel and the transcripts word for word.
#
#   tests/window/compare_builds.sh BUILD_A BUILD_B [OUT_DIR]
#   tests/window/compare_builds.sh --captures BUILD DEST     captures of one build, kept in DEST
#
# BUILD_A and BUILD_B are build directories (bin/tavrel, tests/dialogs/tavrel_capture_*), or a
# folder of captures that this script made before (it holds captures.txt), taken as it stands.
# The captures go to OUT_DIR/A and OUT_DIR/B (a new temporary folder unless given); a table of
# the pictures and the transcripts' differences are printed. Exit status: 0 when everything is
# identical, 1 when something differs, 2 when a build could not be captured.
#
# Typical use: build the commit to compare with into a folder of its own, then compare.
#   git worktree add /tmp/base <rev>
#   TAVREL_BUILD_DIR=/tmp/base/build /tmp/base/scripts/build.sh
#   tests/window/compare_builds.sh /tmp/base/build build
# Or keep the captures of the older build once, and compare each new build with them:
#   tests/window/compare_builds.sh --captures /tmp/base/build /tmp/captures-base
#   tests/window/compare_builds.sh /tmp/captures-base build
# Two plain builds (not sanitized: an older build's seed is preloaded) on the same machine: the
# fonts and Qt must be the same for both. One to four minutes a build on two busy cores.
#
# What is captured, for each build:
#  - the game itself (bin/tavrel, a scratch copy beside a fixed TAVREL.INI) under an Xvfb of its
#    own, driven by real X events (xdotool): the first frame; three rows dragged from the palette;
#    the About box; nine more rows typed to lose; a new game won in row 1 with its message box,
#    the champion dialog and the window after it; "Analyse de la partie" (F4) and
#    "Statistiques" (F3) of that game; the windows' titles;
#  - "Analyse de la partie" (with and without letters) and "Statistiques" from their capture
#    programs on the offscreen platform (as the README's pictures are made);
#  - what a screen reader gets through whole games, tests/accessibilite/session_lecteur.sh: the
#    accessible tree and every notification through AT-SPI (arbre), and all Orca says (orca).
# Both builds play the same games. A build whose game reads TAVREL_NUMERO_PARTIE is given
# NUMERO_FIXE (tests/window/photos_jeu.sh): every game of its runs takes that number. An older
# build (commit c6a7f71 and before) has no game number; for it alone the library graine_fixe.c of
# commit c6a7f71, taken from git's history and preloaded, answers the clock and random_device
# calls of its Jeu::GraineParDefaut with fixed values. That seed draws 3 1 1 4, 3 1 1 4 4 and
# 3 1 1 4 4 6 (palette keys) at the three levels, the codes of number NUMERO_FIXE, so a build with
# numbers compares with one without as with one of its own kind.
# Many functions here are only called through wait_for and traps.
# shellcheck disable=SC2317
set -euo pipefail

ici="$(cd "$(dirname "$0")" && pwd)"
racine="$(cd "$ici/../.." && pwd)"
moi="$ici/$(basename "$0")"
# The rows dragged for the picture of the board, then the rows typed to lose (palette keys 1-6).
RANGEES_GLISSEES=("4 2 3 1 5" "2 2 6 4 1" "3 4 4 2 6")
RANGEES_TAPEES=(11111 22222 33333 44444 55555 66666 12121 34343 56565)
RECORDS='[NORMAL]\nScore=70\nChampion=ALICE\n'

# The same environment for both builds, whatever the caller's.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
    QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM QT_ACCESSIBILITY LANGUAGE
export LC_ALL=C.UTF-8 LANG=C.UTF-8

# shellcheck source=../../scripts/lib/xvfb.sh
. "$racine/scripts/lib/xvfb.sh" # wait_for
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh" # NUMERO_FIXE

usage() {
    sed -n '7,8p' "$moi" | sed 's/^# *//' >&2
    exit 2
}

# --- Waiting for processes, and ending them ------------------------------------------------------

# True once process $1 has ended (a zombie counts: it is waited for afterwards).
fini() {
    local etat
    etat="$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" || return 0
    [ -z "$etat" ] || [ "$etat" = Z ]
}

# The live processes of session $1 (what a command started with setsid left), one pid a line.
de_la_session() {
    ps -e -o pid=,sid=,stat= | awk -v s="$1" '$2 == s && $1 != s && $3 !~ /^Z/ { print $1 }'
}
session_vide() { [ -z "$(de_la_session "$1")" ]; }

# Ends session $1: everything in it by pid, the newest first (a screen reader before the speech
# server it would start again), each given 3 s to go after TERM; then KILL for what stays.
arrete_session() {
    local sid="$1" pid
    for pid in $(ps -e -o pid=,sid=,stat= --sort=-start_time | awk -v s="$sid" '$2 == s && $3 !~ /^Z/ { print $1 }'); do
        kill -TERM "$pid" 2>/dev/null || continue
        wait_for 3 fini "$pid" || true
    done
    for pid in $sid $(de_la_session "$sid"); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    wait "$sid" 2>/dev/null || true
}

sessions=()
# Runs a command in a session of its own, output to a log, for at most $1 seconds; returns its
# status (124 when it overran). Whatever it leaves running is ended and named in the log.
en_session() {
    local delai="$1" journal="$2" pid rc=0 fin restes
    shift 2
    setsid "$@" >"$journal" 2>&1 </dev/null &
    pid=$!
    sessions+=("$pid")
    fin=$((SECONDS + delai))
    while ! fini "$pid"; do
        if [ $SECONDS -ge $fin ]; then
            echo "compare_builds: more than $delai s, stopped" >>"$journal"
            arrete_session "$pid"
            return 124
        fi
        sleep 0.2
    done
    wait "$pid" || rc=$?
    echo "compare_builds: exit status $rc" >>"$journal"
    # A bus or a server may take a moment to go after the command that ended it.
    wait_for 5 session_vide "$pid" || true
    restes="$(de_la_session "$pid")"
    if [ -n "$restes" ]; then
        echo "compare_builds: left running, ended: $(ps -o pid=,args= -p "${restes//$'\n'/,}")" \
            >>"$journal"
        arrete_session "$pid"
    fi
    return "$rc"
}

# --- The game under Xvfb (run in a session bus of its own, see capture_build) --------------------

session_images() {
    local dest="$2" jeu="$1"
    # shellcheck source=../../tools/jeu_xvfb.sh
    . "$racine/tools/jeu_xvfb.sh"
    # shellcheck source=photos_jeu.sh
    . "$ici/photos_jeu.sh" # TEINTES, loin, code_montre, lit_code
    outils_requis Xvfb xdotool import convert identify
    work="$(mktemp -d)"
    jeu_work="$work" # for jeu_xvfb.sh
    export jeu_work
    jeu_pid=""
    # Set before xvfb_start, which runs it before stopping the server.
    trap 'arrete_jeu; rm -rf "$work"' EXIT
    trap 'exit 1' INT TERM HUP PIPE
    xvfb_start 1024x768x24 || exit 1
    export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

    cp "$jeu" "$work/tavrel"
    printf '%b' "$RECORDS" >"$work/TAVREL.INI"
    if [ -n "${TAVREL_NUMERO_PARTIE:-}" ]; then
        lance_jeu_fixe "$work/tavrel" || exit 1
    else
        lance_jeu "$work/tavrel" || exit 1
    fi
    principale="$fenetre" # set by lance_jeu
    loin

    capture_fenetre fenetre_depart "$principale"

    local r c k couleurs
    for r in 1 2 3; do
        read -r -a couleurs <<<"${RANGEES_GLISSEES[$((r - 1))]}"
        for c in 1 2 3 4 5; do
            k="${couleurs[$((c - 1))]}"
            glisse "$k" "$r" "$c"
            attend_pixel "$(trou_x "$r" "$c")" "$(trou_y "$r" "$c")" "${TEINTES[$((k - 1))]}" ||
                exit 1
        done
    done
    loin
    attend_pixel "$(trou_x 4 1)" "$(trou_y 4 1)" "#C0C0C0" || exit 1
    [ -z "$(autres_fenetres)" ] || echoue "the rows dragged won the game: another seed is needed"
    capture_fenetre fenetre_trois_rangees "$principale"

    clique 366 436 # A propos de Tavrel
    dialogue a_propos
    touche "$dialogue_id" Return
    wait_for 10 aucune_autre_fenetre || echoue "the About box stays open"

    # The rest of the game from the keyboard, lost on purpose, shows the code.
    xdotool windowfocus --sync "$principale"
    for r in $(seq 4 12); do
        tape_rangee "${RANGEES_TAPEES[$((r - 4))]}"
        if [ "$r" -lt 12 ]; then
            attend_pixel "$(trou_x $((r + 1)) 1)" "$(trou_y $((r + 1)) 1)" "#C0C0C0" || exit 1
        fi
        [ -z "$(autres_fenetres)" ] || echoue "row $r won the game: another seed is needed"
    done
    wait_for 10 code_montre || echoue "the code is not shown after row 12"
    loin
    capture_fenetre fenetre_perdue "$principale"
    lit_code || exit 1

    # The same code again (the seed is fixed), found in row 1: a record, so the champion dialog.
    clique 548 60 # Nouvelle partie
    attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#C0C0C0" || exit 1
    loin
    tape_rangee "$code"
    dialogue victoire
    touche "$dialogue_id" Return
    wait_for 10 champion_ouvert || echoue "no champion dialog after the win"
    dialogue champion clignote
    xdotool windowfocus --sync "$dialogue_id" type --delay 20 BRUNO
    touche "$dialogue_id" Return
    wait_for 10 aucune_autre_fenetre || echoue "the champion dialog stays open"
    xdotool windowfocus --sync "$principale"
    loin
    capture_fenetre fenetre_gagnee "$principale"

    touche "$principale" F4
    dialogue analyse_partie
    touche "$dialogue_id" Escape
    wait_for 10 aucune_autre_fenetre || echoue "Analyse de la partie stays open"
    touche "$principale" F3
    dialogue statistiques_partie
    touche "$dialogue_id" Escape
    wait_for 10 aucune_autre_fenetre || echoue "Statistiques stays open"

    clique 548 436 # Quitter
    wait_for 10 jeu_fini || echoue "the game did not end after Quitter"
    local rc=0
    wait "$jeu_pid" || rc=$?
    jeu_pid=""
    [ "$rc" -eq 0 ] || echoue "the game ended with status $rc"
    echo "game played, ended by Quitter"
}

echoue() {
    echo "FAIL: $*"
    exit 1
}

arrete_jeu() {
    [ -n "${jeu_pid:-}" ] || return 0
    kill "$jeu_pid" 2>/dev/null || true
    wait_for 10 jeu_fini || kill -KILL "$jeu_pid" 2>/dev/null || true
    wait "$jeu_pid" 2>/dev/null || true
    jeu_pid=""
}

# A click at (x, y) of the main window; the pointer then goes away.
clique() {
    xdotool mousemove $((X0 + $1)) $((Y0 + $2)) click 1
    loin
}

# The game's shown windows other than the main one.
autres_fenetres() {
    xdotool search --onlyvisible --pid "$jeu_pid" 2>/dev/null | grep -vx "$principale" || true
}
aucune_autre_fenetre() { [ -z "$(autres_fenetres)" ]; }
champion_ouvert() { [ -n "$(xdotool search --onlyvisible --name '^CHAMPION$' 2>/dev/null)" ]; }

# Keys to window $1, given the focus first as a window manager would: real X key events
# (xdotool key --window would send synthetic ones).
touche() {
    local id="$1"
    shift
    xdotool windowfocus --sync "$id" key --clearmodifiers --delay 30 "$@"
}

# Types palette keys into the open row (the keyboard cursor starts on its first hole).
tape_rangee() {
    # shellcheck disable=SC2046
    touche "$principale" $(echo "$1" | grep -o .)
}


# Window $2's picture once it holds still (the same in every shot for half a second), as
# $dest/$1.png; its title goes to titres.txt. With $3 = clignote, a picture that blinks (a text
# cursor): every distinct shot seen within 3 s (the cursor's two phases), side by side in a
# fixed order.
capture_fenetre() {
    local nom="$1" id="$2" mode="${3:-}"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    zone="${WIDTH}x${HEIGHT}+${X}+${Y}"
    precedente=""
    depuis=0
    _immobile() {
        import -window root -crop "$zone" +repage "$work/prise.png" 2>/dev/null || return 1
        local s maintenant
        s="$(identify -format '%#' "$work/prise.png")"
        maintenant=$(($(date +%s%N) / 1000000))
        if [ "$s" != "$precedente" ]; then
            precedente="$s"
            depuis=$maintenant
            return 1
        fi
        [ $((maintenant - depuis)) -ge "$duree" ]
    }
    # A blinking picture never holds still for long: two shots alike in a row are enough there.
    local duree=500
    [ "$mode" != clignote ] || duree=0
    wait_for 20 _immobile || echoue "$nom does not hold still"
    echo "$nom: $(xdotool getwindowname "$id")" >>"$dest/titres.txt"
    if [ "$mode" != clignote ]; then
        mv "$work/prise.png" "$dest/$nom.png"
        return 0
    fi
    rm -rf "$work/phases"
    mkdir "$work/phases"
    cp "$work/prise.png" "$work/phases/$precedente.png"
    _deux_phases() {
        import -window root -crop "$zone" +repage "$work/prise.png" 2>/dev/null || return 1
        local s
        s="$(identify -format '%#' "$work/prise.png")"
        [ -e "$work/phases/$s.png" ] || cp "$work/prise.png" "$work/phases/$s.png"
        [ "$(find "$work/phases" -name '*.png' | wc -l)" -ge 2 ]
    }
    wait_for 3 _deux_phases || true # a field that does not blink shows one phase only
    local phases
    mapfile -t phases < <(find "$work/phases" -name '*.png' | sort)
    convert "${phases[@]}" +append "$dest/$nom.png"
}

# Waits for a window of the game's other than the main one, then takes its picture as $1.
dialogue() {
    dialogue_id=""
    _ouvert() {
        dialogue_id="$(autres_fenetres | head -1)"
        [ -n "$dialogue_id" ]
    }
    wait_for 15 _ouvert || echoue "no window for $1"
    loin
    capture_fenetre "$1" "$dialogue_id" "${2:-}"
}

# --- One build ----------------------------------------------------------------------------------

# Step $2 of the captures in $1 ended with status $3 (0: done).
note_etape() {
    local dest="$1"
    { grep -v "^$2 " "$dest/etapes.txt" || true; } >"$dest/etapes.tmp"
    echo "$2 $3" >>"$dest/etapes.tmp"
    mv "$dest/etapes.tmp" "$dest/etapes.txt"
}
statut() { awk -v e="$2" '$1 == e { print $2 }' "$1/etapes.txt"; }

# Prepares the captures of build $1 in $2: checks it, notes where it comes from, and how its games
# are fixed.
prepare_build() {
    local build="$1" dest="$2" f source
    for f in bin/tavrel tests/dialogs/tavrel_capture_analyse tests/dialogs/tavrel_capture_statistiques; do
        [ -x "$build/$f" ] || { echo "compare_builds: $build/$f missing: is $build a full build?" >&2; return 1; }
    done
    mkdir -p "$dest/journaux"
    : >"$dest/etapes.txt"
    {
        echo "captures of $build, $(date -u '+%Y-%m-%d %H:%M UTC')"
        source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null)"
        [ -z "$source" ] || echo "source $source at commit $(git -C "$source" rev-parse HEAD 2>/dev/null || echo '?')"
        echo "games: $(parties_fixees "$build")"
        pilote
    } >"$dest/captures.txt"
    [ -n "$(parties_fixees "$build")" ] || {
        echo "compare_builds: neither TAVREL_NUMERO_PARTIE nor Jeu::GraineParDefaut in $build/bin/tavrel (stripped?): cannot fix its games" >&2
        return 1
    }
}
# Which version of the drivers (this script, lecteur_partie.py) made the captures: captures made
# by other drivers may differ for that reason alone.
pilote() {
    local etat=""
    git -C "$racine" diff --quiet HEAD -- tests tools scripts 2>/dev/null || etat=" (modified)"
    echo "drivers: $(git -C "$racine" rev-parse --short HEAD 2>/dev/null || echo '?')$etat"
}
# Whether build $1's game takes its games' number from TAVREL_NUMERO_PARTIE.
numerotee() { grep -qa TAVREL_NUMERO_PARTIE "$1/bin/tavrel"; }
# Where an older build's Jeu::GraineParDefaut lies in its executable, for the preloaded seed.
graine_de() {
    nm --defined-only -S "$1/bin/tavrel" 2>/dev/null |
        awk '$4 == "_ZN6tavrel3Jeu15GraineParDefautEv" { print $1 ":" $2; exit }'
}
# How build $1's games are fixed, in words; empty when they cannot be.
parties_fixees() {
    local g
    if numerotee "$1"; then
        echo "number $NUMERO_FIXE"
    else
        g="$(graine_de "$1")"
        [ -z "$g" ] || echo "the seed of graine_fixe.c (c6a7f71), preloaded, at $g"
    fi
}
# Builds graine_fixe.c as commit c6a7f71 held it into $outils, once.
graine_fixe_so() {
    [ ! -e "$outils/graine_fixe.so" ] || return 0
    git -C "$racine" show c6a7f71:tests/window/graine_fixe.c >"$outils/graine_fixe.c" || {
        echo "compare_builds: commit c6a7f71 is not in $racine's history: cannot fix an older build's seed" >&2
        return 1
    }
    cc -O2 -shared -fPIC -Wall -Wextra -Werror -o "$outils/graine_fixe.so" "$outils/graine_fixe.c"
}

# The pictures of "Analyse de la partie" and "Statistiques" from their capture programs.
capture_hors_ecran() {
    local build="$1" dest="$2" etape rc
    for etape in analyse analyse_lettres statistiques; do
        case "$etape" in
        analyse) set -- "$build/tests/dialogs/tavrel_capture_analyse" "$dest/analyse.png" ;;
        analyse_lettres) set -- "$build/tests/dialogs/tavrel_capture_analyse" "$dest/analyse_lettres.png" lettres ;;
        statistiques) set -- "$build/tests/dialogs/tavrel_capture_statistiques" "$dest/statistiques.png" ;;
        esac
        rc=0
        QT_QPA_PLATFORM=offscreen en_session 60 "$dest/journaux/$etape.log" "$@" || rc=$?
        note_etape "$dest" "$etape" "$rc"
    done
}

# One of the steps that play the game with the fixed seed: images, lecteur_arbre, lecteur_orca.
# A step whose game drew no fixed seed failed, whatever it says.
etape_jeu() {
    local build="$1" dest="$2" etape="$3" rc=0 graines="$2/journaux/graines_$3.txt" preload=""
    rm -f "$graines"
    unset TAVREL_NUMERO_PARTIE TAVREL_GRAINE_FONCTION TAVREL_GRAINE_JOURNAL
    if numerotee "$build"; then
        export TAVREL_NUMERO_PARTIE="$NUMERO_FIXE"
    else
        graine_fixe_so || return 2
        export TAVREL_GRAINE_FONCTION TAVREL_GRAINE_JOURNAL="$graines"
        TAVREL_GRAINE_FONCTION="$(graine_de "$build")"
        preload="$outils/graine_fixe.so"
    fi
    case "$etape" in
    images)
        # Into a folder of their own, kept only when the whole game went through.
        rm -rf "$dest/images.partielles"
        mkdir "$dest/images.partielles"
        LD_PRELOAD="$preload" en_session 300 "$dest/journaux/images.log" dbus-run-session -- \
            bash "$moi" --images "$build/bin/tavrel" "$dest/images.partielles" || rc=$?
        if [ "$rc" -eq 0 ]; then
            mv "$dest/images.partielles"/* "$dest/"
            rmdir "$dest/images.partielles"
        else
            rm -rf "$dest/journaux/images.partielles"
            mv "$dest/images.partielles" "$dest/journaux/"
        fi
        ;;
    lecteur_*)
        LD_PRELOAD="$preload" TAVREL_TRANSCRIPTION="$dest/$etape.txt" \
            en_session 400 "$dest/journaux/$etape.log" \
            bash "$racine/tests/accessibilite/session_lecteur.sh" "$build/bin/tavrel" "${etape#lecteur_}" ||
            rc=$?
        ;;
    esac
    if [ "$rc" -eq 0 ] && [ -n "$preload" ] && [ ! -s "$graines" ]; then
        echo "compare_builds: the game drew no fixed seed" >>"$dest/journaux/$etape.log"
        rc=3
    fi
    note_etape "$dest" "$etape" "$rc"
    return "$rc"
}

# Runs step $3 again until it works, $4 tries in all; earlier logs are kept, numbered.
essaie() {
    local build="$1" dest="$2" etape="$3" essais="$4" n=1 garde
    until etape_jeu "$build" "$dest" "$etape"; do
        [ "$n" -lt "$essais" ] || return 1
        garde="$dest/journaux/$etape.echec$(find "$dest/journaux" -name "$etape.echec*" | wc -l).log"
        mv "$dest/journaux/$etape.log" "$garde"
        echo "   $etape failed (see journaux/${garde##*/}), once more"
        n=$((n + 1))
    done
}

# Every capture of build $1 into $2; each step's status goes to $2/etapes.txt.
capture_build() {
    local build="$1" dest="$2" etape
    prepare_build "$build" "$dest" || return 1
    echo "== $build: offscreen captures"
    capture_hors_ecran "$build" "$dest"
    # Orca drops notifications when it falls behind on a loaded machine: the screen-reader
    # games get three tries.
    for etape in images lecteur_arbre lecteur_orca; do
        echo "== $build: $etape"
        case "$etape" in
        images) essaie "$build" "$dest" "$etape" 2 || true ;;
        *) essaie "$build" "$dest" "$etape" 3 || true ;;
        esac
    done
    sed 's/^/   /' "$dest/etapes.txt"
}

# --- The comparison -----------------------------------------------------------------------------

# The word-for-word difference of two texts: each word on a line of its own, diffed.
mots() { tr -s '[:space:]' '\n' <"$1"; }

# Prints the table of the pictures and of the transcripts of $1 and $2; 0 when all are
# identical, 1 when something differs, 2 when a step failed.
compare_captures() {
    local a="$1" b="$2" differe=0 nom ae rc etape sa sb
    echo
    echo "Steps (status in A, in B; 0: done):"
    awk '{ print $1 }' "$a/etapes.txt" "$b/etapes.txt" | sort -u >"$sortie/.etapes"
    while read -r etape; do
        sa="$(statut "$a" "$etape")"
        sb="$(statut "$b" "$etape")"
        printf '  %-22s %-7s %s\n' "$etape" "${sa:-absent}" "${sb:-absent}"
        if [ "${sa:-x}" != 0 ] || [ "${sb:-x}" != 0 ]; then
            differe=2
        fi
    done <"$sortie/.etapes"

    echo
    printf '%-24s %-10s %s\n' "Picture" "Identical" "Differing pixels"
    find "$a" "$b" -maxdepth 1 -name '*.png' -printf '%f\n' | sort -u >"$sortie/.images"
    while read -r nom; do
        if [ ! -e "$a/$nom" ] || [ ! -e "$b/$nom" ]; then
            printf '%-24s %-10s %s\n' "${nom%.png}" no "missing in $([ -e "$a/$nom" ] && echo B || echo A)"
            differe=$((differe > 1 ? differe : 1))
            continue
        fi
        rc=0
        ae="$(compare -metric AE "$a/$nom" "$b/$nom" null: 2>&1)" || rc=$?
        if [ "$rc" -eq 0 ] && [ "$ae" = 0 ]; then
            printf '%-24s %-10s %s\n' "${nom%.png}" yes 0
        else
            if [ "$rc" -ne 1 ]; then
                ae="sizes $(identify -format '%wx%h' "$a/$nom") / $(identify -format '%wx%h' "$b/$nom")"
            else
                compare "$a/$nom" "$b/$nom" "$sortie/${nom%.png}.ecart.png" 2>/dev/null || true
            fi
            printf '%-24s %-10s %s\n' "${nom%.png}" no "$ae"
            differe=$((differe > 1 ? differe : 1))
        fi
    done <"$sortie/.images"

    echo
    printf '%-24s %-10s %s\n' "Transcript" "Identical" "Differing words (A / B)"
    for nom in lecteur_arbre lecteur_orca titres; do
        if [ ! -e "$a/$nom.txt" ] || [ ! -e "$b/$nom.txt" ]; then
            printf '%-24s %-10s %s\n' "$nom" no "missing in $([ -e "$a/$nom.txt" ] && echo B || echo A)"
            differe=$((differe > 1 ? differe : 1))
        elif cmp -s "$a/$nom.txt" "$b/$nom.txt"; then
            printf '%-24s %-10s %s\n' "$nom" yes "0 of $(mots "$a/$nom.txt" | wc -l) words"
        else
            diff <(mots "$a/$nom.txt") <(mots "$b/$nom.txt") >"$sortie/$nom.mots.diff" || true
            printf '%-24s %-10s %s\n' "$nom" no \
                "$(grep -c '^<' "$sortie/$nom.mots.diff" || true) / $(grep -c '^>' "$sortie/$nom.mots.diff" || true)"
            diff -u --label "A/$nom.txt" --label "B/$nom.txt" "$a/$nom.txt" "$b/$nom.txt" \
                >"$sortie/$nom.diff" || true
            sed -n '3,30p' "$sortie/$nom.diff" | sed 's/^/    /'
            differe=$((differe > 1 ? differe : 1))
        fi
    done
    return "$differe"
}

# --- Main ---------------------------------------------------------------------------------------

if [ "${1:-}" = --images ]; then
    [ $# -eq 3 ] || usage
    session_images "$2" "$3"
    exit 0
fi

captures_seules=""
if [ "${1:-}" = --captures ]; then
    [ $# -eq 3 ] || usage
    captures_seules=1
    shift
    set -- "$1" "" "$2"
elif [ $# -lt 2 ] || [ $# -gt 3 ]; then
    usage
fi
for outil in Xvfb xdotool import convert compare identify dbus-run-session setsid nm cc python3; do
    command -v "$outil" >/dev/null || { echo "compare_builds: $outil missing (scripts/install-deps.sh)" >&2; exit 2; }
done

sortie="${3:-}"
if [ -z "$sortie" ]; then
    sortie="$(mktemp -d "${TMPDIR:-/tmp}/tavrel-compare.XXXXXX")"
else
    mkdir -p "$sortie"
    sortie="$(cd "$sortie" && pwd)"
fi
outils="$(mktemp -d)"
nettoie() {
    local s
    for s in "${sessions[@]}"; do
        if ! fini "$s" || ! session_vide "$s"; then
            arrete_session "$s"
        fi
    done
    rm -rf "$outils"
}
trap nettoie EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP


# The takes of transcript $2 kept in captures folder $1, in order.
prises() { find "$1/journaux" -name "$2.[0-9]*.txt" | sort -V; }

# Takes transcript $3 of build $1 again into $2 until two takes agree (4 more at most), and keeps
# that one: a set kept for later comparisons must not hold a take that Orca's timing made rare.
confirme() {
    local build="$1" dest="$2" etape="$3" n a b
    cp "$dest/$etape.txt" "$dest/journaux/$etape.1.txt" || return 1
    for n in 2 3 4 5; do
        echo "== $etape taken again ($((n - 1)) of 4), to see it twice"
        mv "$dest/journaux/$etape.log" "$dest/journaux/$etape.$((n - 1)).log"
        if essaie "$build" "$dest" "$etape" 3; then
            cp "$dest/$etape.txt" "$dest/journaux/$etape.$n.txt"
        fi
        for a in $(prises "$dest" "$etape"); do
            for b in $(prises "$dest" "$etape"); do
                if [ "$a" != "$b" ] && cmp -s "$a" "$b"; then
                    cp "$a" "$dest/$etape.txt"
                    note_etape "$dest" "$etape" 0
                    return 0
                fi
            done
        done
    done
    return 1
}

if [ -n "$captures_seules" ]; then
    build="$(cd "$1" && pwd)"
    rm -rf "${sortie:?}/.une"
    capture_build "$build" "$sortie/.une" || exit 2
    for etape in lecteur_arbre lecteur_orca; do
        [ "$(statut "$sortie/.une" "$etape")" != 0 ] || confirme "$build" "$sortie/.une" "$etape" ||
            note_etape "$sortie/.une" "$etape" 4
    done
    # Only a set where every step worked is worth comparing against.
    if awk '$2 != 0 { bad = 1 } END { exit !bad }' "$sortie/.une/etapes.txt"; then
        echo "compare_builds: some captures failed, see $sortie/.une/journaux" >&2
        exit 2
    fi
    find "$sortie" -mindepth 1 -maxdepth 1 ! -name .une -exec rm -rf {} +
    mv "$sortie/.une"/* "$sortie/"
    rmdir "$sortie/.une"
    echo "captures of $build in $sortie"
    exit 0
fi

# A build directory is captured; a folder of earlier captures is taken as it stands.
declare -A builds=()
for cote in A B; do
    chemin="$([ "$cote" = A ] && echo "$1" || echo "$2")"
    [ -d "$chemin" ] || { echo "compare_builds: $chemin is not a folder" >&2; exit 2; }
    chemin="$(cd "$chemin" && pwd)"
    rm -rf "${sortie:?}/$cote"
    if [ -e "$chemin/captures.txt" ] && [ ! -e "$chemin/CMakeCache.txt" ]; then
        echo "== $cote: earlier captures, $(head -1 "$chemin/captures.txt")"
        if [ "$(grep '^drivers: ' "$chemin/captures.txt" || true)" != "$(pilote)" ]; then
            echo "   warning: made by other drivers ($(grep '^drivers: ' "$chemin/captures.txt" || echo 'unknown')," \
                "now $(pilote)): a difference may come from them"
        fi
        cp -r "$chemin" "$sortie/$cote"
    else
        builds[$cote]="$chemin"
        capture_build "$chemin" "$sortie/$cote" || exit 2
    fi
done

# Orca's speech follows the timing of the events it gets: whether it speaks the focus passing
# over a button during three quick Tabs, for one, changes from run to run of the same build.
# A transcript that differs is taken again, up to 4 times, from the builds that can be run (B
# and A in turn); the builds agree when any take of A matches any take of B word for word. A real
# difference never matches. Every take is kept in journaux/<step>.<n>.txt.
paire_commune() {
    local etape="$1" a b
    for a in $(prises "$sortie/A" "$etape"); do
        for b in $(prises "$sortie/B" "$etape"); do
            if cmp -s "$a" "$b"; then
                cp "$a" "$sortie/A/$etape.txt"
                cp "$b" "$sortie/B/$etape.txt"
                return 0
            fi
        done
    done
    return 1
}
for etape in lecteur_orca lecteur_arbre; do
    ! cmp -s "$sortie/A/$etape.txt" "$sortie/B/$etape.txt" 2>/dev/null || continue
    cotes=()
    for cote in B A; do
        [ -z "${builds[$cote]:-}" ] || cotes+=("$cote")
    done
    [ ${#cotes[@]} -gt 0 ] || continue
    # Only the transcript a folder of earlier captures kept counts, not its other takes.
    for cote in A B; do
        rm -f "$sortie/$cote/journaux/$etape".[0-9]*.txt
        [ ! -e "$sortie/$cote/$etape.txt" ] || cp "$sortie/$cote/$etape.txt" "$sortie/$cote/journaux/$etape.1.txt"
    done
    for essai in 1 2 3 4; do
        cote="${cotes[$(((essai - 1) % ${#cotes[@]}))]}"
        echo "== $cote: $etape differs, taken again ($essai of 4)"
        n=$(($(prises "$sortie/$cote" "$etape" | wc -l) + 1))
        mv "$sortie/$cote/journaux/$etape.log" "$sortie/$cote/journaux/$etape.$((n - 1)).log" 2>/dev/null || true
        rm -f "$sortie/$cote/$etape.txt"
        if essaie "${builds[$cote]}" "$sortie/$cote" "$etape" 3; then
            cp "$sortie/$cote/$etape.txt" "$sortie/$cote/journaux/$etape.$n.txt"
        fi
        # A take that failed adds nothing; the earlier ones stand.
        [ -z "$(prises "$sortie/$cote" "$etape")" ] || note_etape "$sortie/$cote" "$etape" 0
        if paire_commune "$etape"; then
            echo "   the same in A and B"
            break
        fi
    done
    for cote in A B; do
        derniere="$(prises "$sortie/$cote" "$etape" | tail -1)"
        [ -e "$sortie/$cote/$etape.txt" ] || [ -z "$derniere" ] || cp "$derniere" "$sortie/$cote/$etape.txt"
    done
done

rc=0
compare_captures "$sortie/A" "$sortie/B" || rc=$?
echo
case "$rc" in
0) echo "IDENTICAL: every picture and every transcript (captures in $sortie)" ;;
1) echo "DIFFERENT: see above (captures and diffs in $sortie)" ;;
*) echo "INCOMPLETE: a step failed, see $sortie/A/journaux and $sortie/B/journaux" ;;
esac
exit "$rc"

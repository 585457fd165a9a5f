#!/usr/bin/env bash
# Builds (scripts/build.sh) and runs every benchmark, then prints one Markdown table: the
# machine first, then each measure. Start-up and peak memory are measured against a minimal Qt
# Widgets window under an Xvfb of our own (-noreset, display chosen by Xvfb itself).
# Environment: TAVREL_BUILD_DIR (build folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAVREL_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" >&2

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# An X server of our own: -noreset so that each new client does not pay for a server reset.
exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -noreset -nolisten tcp -screen 0 1024x768x24 2>"$work/xvfb.log" &
xvfb_pid=$!
exec {fd}>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$work/display")"

# bench <name> <program> <platform> [arguments]: its results, as JSON, into <name>.json.
order=()
bench() {
    local name="$1" program="$build/bench/$2" platform="$3"
    shift 3
    [ -x "$program" ] || { echo "missing benchmark $program" >&2; exit 1; }
    echo "running $name" >&2
    DISPLAY="$display" QT_QPA_PLATFORM="$platform" "$program" "--benchmark_out=$work/$name.json" \
        --benchmark_out_format=json "$@" >/dev/null 2>>"$work/stderr.log" ||
        { echo "$name failed:" >&2; tail -n 20 "$work/stderr.log" >&2; exit 1; }
    order+=("$work/$name.json")
}

bench game game/bench_game offscreen --benchmark_min_time=0.2
bench records records/bench_records offscreen --benchmark_min_time=0.2
bench color_button controls/bench_color_button offscreen --benchmark_min_time=0.2
bench grad_btn controls/bench_grad_btn offscreen --benchmark_min_time=0.2
bench dr_label controls/bench_dr_label offscreen --benchmark_min_time=0.2
bench sound media/bench_sound offscreen --benchmark_min_time=0.2
bench fenetre window/bench_fenetre xcb --benchmark_min_time=0.2
# 31 runs of each program, alternated (the benchmark's own iteration count).
bench demarrage window/bench_demarrage xcb

cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
mem="$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
echo "## Tavrel performance report"
echo
echo "Machine: $(nproc) CPU(s), ${cpu:-unknown CPU}, $mem memory; $(uname -sr); $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
awk '
function unq(s) { gsub(/"/, "", s); return s }
function col(n) { return (n in v) ? v[n] : "" }
# A time in the unit that keeps it between 1 and 1000.
function fmt(t, u,    i, n, unites) {
    t += 0
    n = split("ns us ms s", unites, " ")
    for (i = 1; i <= n && unites[i] != (u == "" ? "ns" : u); ++i) {}
    for (; t >= 1000 && i < n; ++i) t /= 1000
    return sprintf("%.3g %s", t, unites[i])
}
BEGIN {
    print "| Measure | Benchmark | Median / time | Notes |"
    print "|---|---|---|---|"
}
# One benchmark per object of the "benchmarks" array, one "key": value per line.
FNR == 1 { prog = FILENAME; sub(/.*\//, "", prog); sub(/\.json$/, "", prog); dans = 0 }
/"benchmarks": \[/ { dans = 1; next }
!dans { next }
/^ *\{ *$/ { delete v; next }
/^ *"[^"]+": / {
    cle = $0; sub(/^ *"/, "", cle); sub(/".*/, "", cle)
    val = $0; sub(/^ *"[^"]+": */, "", val); sub(/,$/, "", val)
    v[cle] = unq(val)
    next
}
/^ *\},? *$/ && ("name" in v) { ligne(); delete v }
function ligne() {
    name = v["name"]
    what = name
    if (prog == "game" && name ~ /^TestCouleurs/) what = "Scoring one row (TestCouleurs)"
    else if (prog == "game" && name ~ /PartieEntiere/) {
        n = name; sub(/.*longueur:/, "", n)
        lvl = n == 4 ? "FACILE" : n == 5 ? "NORMAL" : "DIFFICILE"
        what = "Whole game of 12 rows, level " lvl
    }
    else if (prog == "color_button" && name ~ /BM_PaintCommandButton\/0/) what = "Colour button paint (up)"
    else if (prog == "color_button" && name ~ /BM_PaintCommandButton\/1/) what = "Colour button paint (down)"
    else if (prog == "color_button" && name ~ /BM_PaintCommandButton\/2/) what = "Colour button paint (focused)"
    else if (prog == "color_button" && name ~ /BM_PaintCommandButton\/3/) what = "Colour button paint (disabled)"
    else if (prog == "color_button") what = "Colour button press and release repaints"
    else if (prog == "grad_btn" && name ~ /BM_FacePaint/) {
        s = name; sub(/.*style:/, "", s)
        split("gsHorizontal gsVertical gsElliptic gsRectangle gsVertCenter gsHorizCenter", st, " ")
        what = "Gradient button face paint, " st[s + 1]
    }
    else if (prog == "grad_btn") what = "About button paint (A propos de Tavrel)"
    else if (prog == "dr_label" && name ~ /BM_PaintChampionCaption/) what = "Shadow label paint (champion caption)"
    else if (prog == "dr_label") what = "Shadow label widget render"
    else if (prog == "fenetre" && name ~ /RepaintComplet/) what = "Full window repaint"
    else if (prog == "fenetre" && name ~ /DeposeQuiCompleteUneLigne/) what = "Drop completing a row, with its repaint"
    else if (prog == "records" && name ~ /Charge/) what = "Records file: one load"
    else if (prog == "records" && name ~ /Sauve/) what = "Records file: one save (written, synced, moved over the old one)"
    else if (prog == "records") what = "Records file: " name
    else if (prog == "sound" && name ~ /NoSoundServer/) what = "Joue_Son in the background with no sound server: time to return"
    else if (prog == "sound" && name ~ /CountingOutput/) what = "Joue_Son in the background, counting output: time to return"
    else if (prog == "sound" && name ~ /FirstCue/) what = "First Joue_Son of a run (starts the sound thread): time to return"
    else if (prog == "sound") what = "Sound: " name
    if (col("error_occurred") == "true") { print "| " what " | " name " | failed | " col("error_message") " |"; return }
    if (prog == "demarrage") {
        printf "| Start-up to the first painted frame (median of %d runs each, alternated, Xvfb) | %s | %.1f ms vs %.1f ms minimal window | ratio %.2f |\n", col("iterations"), name, col("tavrel_ms"), col("minimal_ms"), col("ratio")
        printf "| Start-up against the same minimal window painting one caption | %s | %.1f ms vs %.1f ms | ratio %.2f |\n", name, col("tavrel_ms"), col("minimal_texte_ms"), col("ratio_texte")
        printf "| Peak resident memory at the first frame (VmHWM) | %s | %.1f MiB vs %.1f MiB minimal window | ratio %.2f |\n", name, col("tavrel_pic_kio") / 1024, col("minimal_pic_kio") / 1024, col("ratio_pic")
        return
    }
    print "| " what " | " name " | " fmt(col("real_time"), col("time_unit")) " |  |"
}' "${order[@]}"

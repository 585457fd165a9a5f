#!/usr/bin/env bash
# Builds (scripts/build.sh) and runs every benchmark, then prints one Markdown table: the
# machine first, then each measure. Start-up and peak memory are measured against a minimal Qt
# Widgets window, and the two Debian games of the kind when installed, under an Xvfb of our own.
# Each row's text is the label its benchmark gives itself (state.SetLabel), read with jq.
# Environment: TAVREL_BUILD_DIR (build folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAVREL_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" >&2

# An X server of our own (scripts/lib/xvfb.sh): -noreset, so that each new client does not pay
# for a server reset; the display chosen by Xvfb itself. It and the scratch folder go however
# the script ends.
# shellcheck source=lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
work="$(mktemp -d)"
on_exit "rm -rf '$work'"
xvfb_start 1024x768x24
display="$DISPLAY"

# A desktop session has its session bus. Without one, the first window of every Qt program
# waits 15 to 30 ms for libdbus to start one (dbus-launch --autolaunch) for its screen-reader
# bridge, which no player pays: give the benchmarks a bus of their own.
session=()
if command -v dbus-run-session >/dev/null; then
    session=(dbus-run-session --)
else
    echo "dbus-run-session missing (package dbus-daemon): start-up times include dbus-launch" >&2
fi

# bench <name> <program> <platform> [arguments]: its results, as JSON, into <name>.json.
order=()
bench() {
    local name="$1" program="$build/bench/$2" platform="$3"
    shift 3
    [ -x "$program" ] || { echo "missing benchmark $program" >&2; exit 1; }
    echo "running $name" >&2
    DISPLAY="$display" QT_QPA_PLATFORM="$platform" "${session[@]}" "$program" \
        "--benchmark_out=$work/$name.json" \
        --benchmark_out_format=json "$@" >/dev/null 2>>"$work/stderr.log" ||
        { echo "$name failed:" >&2; tail -n 20 "$work/stderr.log" >&2; exit 1; }
    order+=("$work/$name.json")
}

bench game game/bench_game offscreen --benchmark_min_time=0.2
bench solveur game/bench_solveur offscreen --benchmark_min_time=0.2 \
    '--benchmark_filter=^(ProposeLigne|SuiviDesLignes)'
bench analyse game/bench_analyse offscreen --benchmark_min_time=0.2
bench records records/bench_records offscreen --benchmark_min_time=0.2
bench color_button controls/bench_color_button offscreen --benchmark_min_time=0.2
bench grad_btn controls/bench_grad_btn offscreen --benchmark_min_time=0.2
bench dr_label controls/bench_dr_label offscreen --benchmark_min_time=0.2
bench sound media/bench_sound offscreen --benchmark_min_time=0.2
bench fenetre window/bench_fenetre xcb --benchmark_min_time=0.2
# 31 runs of each program, alternated (the benchmark's own iteration count).
bench demarrage window/bench_demarrage xcb
# Quitter's time, under the X server, window manager and sound server quitter.sh starts for it.
echo "running quitter" >&2
statut=0
bash "$root/bench/window/quitter.sh" "$build/bench/window/bench_quitter" \
    "--benchmark_out=$work/quitter.json" --benchmark_out_format=json >/dev/null \
    2>>"$work/stderr.log" || statut=$?
case "$statut" in
    0) order+=("$work/quitter.json") ;;
    77) echo "quitter skipped: $(tail -n 1 "$work/stderr.log")" >&2 ;;
    *) echo "quitter failed:" >&2; tail -n 20 "$work/stderr.log" >&2; exit 1 ;;
esac

cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
mem="$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
echo "## Tavrel performance report"
echo
echo "Machine: $(nproc) CPU(s), ${cpu:-unknown CPU}, $mem memory; $(uname -sr); $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
jq -r -s '
# A time in the unit that keeps it between 1 and 1000, three significant digits.
def sig3: if . >= 100 then (. * 1 | round | tostring)
          elif . >= 10 then ((. * 10 | round) / 10 | tostring)
          else ((. * 100 | round) / 100 | tostring) end;
def duree($t; $u):
    ["ns", "us", "ms", "s"] as $unites
    | ([$unites | index($u // "ns")] | .[0]) as $i
    | [$t, $i] | until(.[0] < 1000 or .[1] == 3; [.[0] / 1000, .[1] + 1])
    | "\(.[0] | sig3) \($unites[.[1]])";
def ms: (. * 10 | round) / 10 | tostring | . + " ms";
def mio: (. / 1024 * 10 | round) / 10 | tostring | . + " MiB";
def fois: (. * 100 | round) / 100 | tostring;
def ligne($quoi; $nom; $valeur; $note): "| \($quoi) | \($nom) | \($valeur) | \($note) |";
# The start-up benchmark: our own clocks first, then every program timed from the outside.
def demarrage:
    . as $b
    | ligne($b.label; $b.name; "\($b.tavrel_ms | ms) vs \($b.minimal_ms | ms) minimal window";
            "ratio \($b.ratio | fois)"),
      ligne("Start-up against the same minimal window painting one caption"; $b.name;
            "\($b.tavrel_ms | ms) vs \($b.minimal_texte_ms | ms)"; "ratio \($b.ratio_texte | fois)"),
      ligne("Peak resident memory at the first frame (VmHWM)"; $b.name;
            "\($b.tavrel_pic_kio | mio) vs \($b.minimal_pic_kio | mio) minimal window";
            "ratio \($b.ratio_pic | fois)"),
      ( select($b.plancher_ms != null)
        | ligne("Start-up against the floor (the first frame alone, with the same controls)";
                $b.name; "\($b.tavrel_ms | ms) vs \($b.plancher_ms | ms) floor";
                "ratio \($b.ratio_plancher | fois); floor to the window with one caption \($b.plancher_ratio_texte | fois)"),
          ligne("Peak resident memory at the first frame against the floor"; $b.name;
                "\($b.tavrel_pic_kio | mio) vs \($b.plancher_pic_kio | mio) floor";
                "ratio \($b.ratio_pic_plancher | fois); floor to the window with one caption \($b.plancher_ratio_pic_texte | fois)") ),
      ( [ "tavrel", "plancher", "minimal", "minimal_texte", "guess", "colorcode" ][]
        | select($b["ecran_\(.)_ms"] != null) as $p
        | {tavrel: "Tavrel", plancher: "the floor (first frame alone)", minimal: "minimal Qt window",
           minimal_texte: "minimal Qt window with one caption",
           guess: "sgt-puzzles guess (GTK 3)", colorcode: "colorcode (Qt 5)"}[$p] as $qui
        | ligne("Seen on the screen: \($qui), last drawing before 300 ms of quiet, peak memory then";
                $b.name;
                "\($b["ecran_\($p)_ms"] | ms), \($b["ecran_\($p)_pic_kio"] | mio)";
                "ratio to the minimal window \($b["ecran_\($p)_ms"] / $b.ecran_minimal_ms | fois), memory \($b["ecran_\($p)_pic_kio"] / $b.ecran_minimal_pic_kio | fois)") );
"| Measure | Benchmark | Median / time | Notes |",
"|---|---|---|---|",
( .[].benchmarks[] | select((.run_type // "iteration") == "iteration")
  | if .error_occurred then ligne(.label // .name; .name; "failed"; .error_message)
    elif .tavrel_ms != null then demarrage
    else ligne(.label // .name; .name; duree(.real_time; .time_unit); "") end )
' "${order[@]}"

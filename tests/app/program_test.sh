#!/usr/bin/env bash
# The built program run as a director runs it from a terminal.
# program_test.sh CASE PROGRAM VERSION PROBE_PLUGIN_DIR DATA_DIR
set -uo pipefail
case_name=$1 program=$2 version=$3 probe_dir=$4 data_dir=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- exit status: $status"
    echo "--- stdout:"; cat "$scratch/out"
    echo "--- stderr:"; cat "$scratch/err"
    exit 1
}

# run ENV... -- ARGS...: the program with only the environment given (a clean one, as if no
# desktop were there), its output kept in the scratch folder and its exit status in $status.
# Its print server is one that is not there, so the machine's printers are left alone.
run() {
    local env=(HOME="$scratch" PATH="$PATH" XDG_RUNTIME_DIR="$scratch/runtime"
               CUPS_SERVER="$scratch/no-print-server/cups.sock")
    [[ -n "${ASAN_OPTIONS:-}" ]] && env+=(ASAN_OPTIONS="$ASAN_OPTIONS")
    while [[ $1 != -- ]]; do env+=("$1"); shift; done
    shift
    mkdir -p -m 700 "$scratch/runtime"
    env -i "${env[@]}" timeout 30 "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}

# The window, offscreen, with the probe answering its boxes and reading it.
run_probed() {
    run QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$probe_dir" QT_QPA_GENERIC_PLUGINS=quorvaneprobe -- "$@"
}

expect_line() {
    grep -qxF -- "$1" "$scratch/out" || fail "no line '$1' on standard output"
}

one_line_on_stderr() {
    [[ $(wc -l <"$scratch/err") -eq 1 ]] || fail "not one line on standard error"
    grep -q '^quorvane: ' "$scratch/err" || fail "the line does not name the program"
}

case $case_name in
help)
    for option in --help -h; do
        run QT_QPA_PLATFORM=xcb -- "$option"
        [[ $status -eq 0 ]] || fail "$option ended with $status"
        grep -q '^Usage: .*quorvane \[options\] \[FILE.sbk\]$' "$scratch/out" || fail "no usage line"
        grep -q -- '--version' "$scratch/out" || fail "the help does not name --version"
        [[ ! -s "$scratch/err" ]] || fail "$option wrote to standard error"
    done
    ;;
version)
    for option in --version -v; do
        run QT_QPA_PLATFORM=xcb -- "$option"
        [[ $status -eq 0 ]] || fail "$option ended with $status"
        [[ $(cat "$scratch/out") == "quorvane $version" ]] || fail "not 'quorvane $version'"
        [[ ! -s "$scratch/err" ]] || fail "$option wrote to standard error"
    done
    ;;
file)
    file="$data_dir/known_event.sbk"
    run_probed -- "$file"
    [[ $status -eq 0 ]] || fail "ended with $status"
    ! grep -q '^message: ' "$scratch/out" || fail "a box to answer after a routine open"
    expect_line "status: OK, all information has been reloaded from $file"
    expect_line "title: known_event.sbk[*] - Quorvane Scoring Program"
    expect_line "EventName: Autumn Swiss Pairs"
    expect_line "EventDate: 12 October 2024"
    expect_line "icon: 16x16 32x32 48x48 64x64 128x128 256x256"
    ;;
bad-file)
    # Not an event file, then no file at all: each error is shown, and the program stays as it
    # started, with the Event Setup page's own texts.
    printf 'Name\r\nDate\r\n 4 x\r\n' >"$scratch/broken.sbk"
    for file in "$scratch/broken.sbk" "$scratch/missing.sbk"; do
        run_probed -- "$file"
        [[ $status -eq 0 ]] || fail "ended with $status"
        [[ $(grep -c '^message: ' "$scratch/out") -eq 1 ]] || fail "not one message"
        grep -q "^message: .*$file" "$scratch/out" || fail "the message does not name $file"
        grep -q '^message: OK' "$scratch/out" && fail "a failure reported as success"
        expect_line "EventName: Merriton Swiss Pairs"
        expect_line "EventDate: 17 August, 2002"
    done
    ;;
no-display)
    # Nothing names a display; then X11 is named but its server cannot be reached (a local
    # socket that no server listens on, so no network is tried).
    run -- "$data_dir/known_event.sbk"
    [[ $status -eq 1 ]] || fail "ended with $status, not 1"
    one_line_on_stderr
    grep -q 'no display' "$scratch/err" || fail "the line does not say there is no display"
    display=90
    while [[ -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
    run QT_QPA_PLATFORM=xcb DISPLAY="unix:$display" --
    [[ $status -eq 1 ]] || fail "with an unreachable display: ended with $status, not 1"
    one_line_on_stderr
    grep -q "unix:$display" "$scratch/err" || fail "the line does not name the display"
    # The offscreen platform needs no display, named in the environment or by Qt's option.
    run_probed --
    [[ $status -eq 0 ]] || fail "offscreen: ended with $status"
    expect_line "title: Untitled[*] - Quorvane Scoring Program"
    run QT_PLUGIN_PATH="$probe_dir" QT_QPA_GENERIC_PLUGINS=quorvaneprobe -- -platform offscreen
    [[ $status -eq 0 ]] || fail "-platform offscreen: ended with $status"
    expect_line "title: Untitled[*] - Quorvane Scoring Program"
    ;;
bad-option)
    run QT_QPA_PLATFORM=offscreen -- --no-such-option
    [[ $status -eq 2 ]] || fail "ended with $status, not 2"
    grep -q "Unknown option 'no-such-option'" "$scratch/err" || fail "the option is not named"
    [[ ! -s "$scratch/out" ]] || fail "wrote to standard output"
    run QT_QPA_PLATFORM=offscreen -- one.sbk two.sbk
    [[ $status -eq 2 ]] || fail "two files: ended with $status, not 2"
    run QT_QPA_PLATFORM=offscreen -- --serve --export html --output "$scratch/out.html" \
        "$data_dir/known_event.sbk"
    [[ $status -eq 2 ]] || fail "two modes: ended with $status, not 2"
    grep -q -- "--export and --serve cannot be used together" "$scratch/err" || fail "two modes: not said"
    [[ ! -e "$scratch/out.html" ]] || fail "two modes: the export ran"
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "PASS: $case_name"

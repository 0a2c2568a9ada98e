#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and a build
# under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ensure_packages

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# The benchmarks and the picture-making tools are built too, though not run: both use the
# window's interfaces, and a change to those must not leave them behind unseen.
echo "== Normal build"
configure_and_build "$repo/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_BENCH=ON \
    -DQUORVANE_TOOLS=ON
ctest --test-dir "$repo/build/test" --output-on-failure --parallel "$jobs"

# The event file reader takes any bytes a director may open; libFuzzer throws 30 seconds of
# them at it, under AddressSanitizer and UndefinedBehaviorSanitizer, starting from the golden
# files. New inputs go to build/fuzz/corpus, never into the source tree.
if command -v clang++ >/dev/null; then
    echo "== Fuzzing the event file reader"
    CC=clang CXX=clang++ cmake -S "$repo" -B "$repo/build/fuzz" -G "$(generator)" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON -DQUORVANE_TESTS=OFF >/dev/null
    cmake --build "$repo/build/fuzz" --target fuzz_event_file --parallel "$jobs"
    mkdir -p "$repo/build/fuzz/corpus"
    (cd "$repo/build/fuzz" && ./fuzz/fuzz_event_file -max_total_time=30 -timeout=10 \
        corpus "$repo/tests/engine/data" "$repo/fuzz/seeds")
fi

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
configure_and_build "$repo/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$repo/build/sanitize" --output-on-failure --parallel "$jobs"

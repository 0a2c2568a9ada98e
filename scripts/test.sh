#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and a build
# under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ensure_packages

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Normal build"
configure_and_build "$repo/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$repo/build/test" --output-on-failure --parallel "$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
configure_and_build "$repo/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$repo/build/sanitize" --output-on-failure --parallel "$jobs"

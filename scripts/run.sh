#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ensure_packages
configure_and_build "$repo/build/release" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF
exec "$repo/build/release/src/app/quorvane"

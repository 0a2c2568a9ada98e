#!/usr/bin/env bash
# Makes the README's pictures, docs/raw-scores.png, docs/standings.png and
# docs/imp-results-dark.png: a sample event run through the real window, offscreen, and the
# window grabbed on those pages, the last under a dark theme.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ensure_packages
configure_and_build "$repo/build/tools" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF -DQUORVANE_TOOLS=ON
mkdir -p "$repo/docs"
QT_QPA_PLATFORM=offscreen "$repo/build/tools/tools/screenshots" "$repo/docs"
echo "Wrote $repo/docs/raw-scores.png, $repo/docs/standings.png and $repo/docs/imp-results-dark.png"

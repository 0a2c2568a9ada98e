#!/usr/bin/env bash
# Makes the README's and the manual's pictures, docs/event-setup.png, docs/pair-names.png,
# docs/draw.png, docs/raw-scores.png, docs/standings.png and docs/imp-results-dark.png: a sample
# event run through the real window, offscreen, and the window grabbed on those pages, the last
# under a dark theme; then the same event's web page
# (docs/web-page.png) and its live standings page at a phone's size (docs/live-standings.png),
# drawn by headless Chromium. All are taken once more under the German translation, for the
# German manual: docs/event-setup-de.png and so on.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ensure_packages
configure_and_build "$repo/build/tools" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF -DQUORVANE_TOOLS=ON
mkdir -p "$repo/docs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
english=(env LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=)
german=(env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=de)
"${english[@]}" QT_QPA_PLATFORM=offscreen "$repo/build/tools/tools/screenshots" "$repo/docs" \
    "$work/sample.sbk"
"${german[@]}" QT_QPA_PLATFORM=offscreen "$repo/build/tools/tools/screenshots" "$repo/docs"
"${english[@]}" "$repo/build/tools/src/app/quorvane" --export html --output "$work/event.html" \
    "$work/sample.sbk"
"$repo/build/tools/tools/live_page" "$work/sample.sbk" "$work/live.html"
# The live standings in German are the web site's first page, the same page but for its refresh.
"${german[@]}" "$repo/build/tools/src/app/quorvane" --export html --output "$work/event-de.html" \
    "$work/sample.sbk"
"${german[@]}" "$repo/build/tools/src/app/quorvane" --export site --output "$work/site-de" \
    "$work/sample.sbk"

# shot PAGE WIDTH,HEIGHT PICTURE
shot() {
    local sandbox=()
    ((EUID == 0)) && sandbox=(--no-sandbox) # Chromium keeps no sandbox for root
    chromium --headless "${sandbox[@]}" --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" --hide-scrollbars --window-size="$2" \
        --screenshot="$3" "file://$1" >/dev/null 2>&1
}
shot "$work/event.html" 1100,1400 "$repo/docs/web-page.png"
shot "$work/live.html" 390,844 "$repo/docs/live-standings.png"
shot "$work/event-de.html" 1100,1400 "$repo/docs/web-page-de.png"
shot "$work/site-de/index.html" 390,844 "$repo/docs/live-standings-de.png"
echo "Wrote the pictures event-setup.png, pair-names.png, draw.png, raw-scores.png, standings.png,"
echo "imp-results-dark.png, web-page.png and live-standings.png in $repo/docs, and the window's"
echo "eight once more in German, named event-setup-de.png and so on"

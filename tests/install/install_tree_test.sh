#!/usr/bin/env bash
# `cmake --install` into ~/.local of a scratch home installs exactly the listed files, and each is
# what the desktop's own tools accept: the desktop entry, the AppStream metadata and its
# screenshots, the MIME type for *.sbk that the entry opens, the icon in the sizes its folders
# name, a manual page that man reads without a word and that describes exactly the options of
# --help, and a program that runs. The steps the README gives for that route then make the
# desktop know the type, the program that opens it and the icon.
# install_tree_test.sh BUILD_DIR FILE_LIST VERSION PICTURES_DIR
set -euo pipefail
build=$1 list=$2 version=$3 pictures=$4
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
prefix=$home/.local
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
diff -u "$list" <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the installed files differ from the list"

id=org.quorvane.Quorvane
desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
grep -qx 'Exec=quorvane %f' "$desktop" || fail "the entry does not start quorvane with the file"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the installed icon"
grep -qx 'MimeType=application/x-quorvane-event;' "$desktop" || fail "the entry opens another type"
grep -q '^Categories=Office;' "$desktop" || fail "the entry's main category is not Office"

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli refused the metadata"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not name version $version"

# The publisher serves the pictures of the source tree's docs/ at the metadata's addresses.
images=$(grep -o '<image>[^<]*</image>' "$prefix/share/metainfo/$id.metainfo.xml" |
    sed 's|<image>.*/\([^/]*\)</image>|\1|')
[[ -n $images ]] || fail "the metadata shows no screenshot"
for image in $images; do
    file "$pictures/$image" | grep -q 'PNG image data' || fail "no picture $image to publish"
done

# What the desktop sees of the scratch home alone: no system folders, no settings of the user.
desktop() {
    env -i PATH="$PATH" HOME="$home" XDG_DATA_DIRS="$home/no-system" \
        XDG_CONFIG_DIRS="$home/no-system" "$@" 2>/dev/null
}
type=application/x-quorvane-event
event="$prefix/share/quorvane/sample-event.sbk"
[[ $(desktop xdg-mime query filetype "$event") != "$type" ]] ||
    fail "*.sbk is $type before update-mime-database"
update-mime-database "$prefix/share/mime" >/dev/null
grep -q "^[0-9]*:$type:\\*\\.sbk\$" "$prefix/share/mime/globs2" || fail "*.sbk is not $type"
[[ $(desktop xdg-mime query filetype "$event") == "$type" ]] ||
    fail "the desktop does not take the sample event for $type"
update-desktop-database "$prefix/share/applications"
grep -qx "$type=$id.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
    fail "the cache of programs by type does not name $id.desktop"
[[ $(desktop xdg-mime query default "$type") == "$id.desktop" ]] ||
    fail "the desktop does not open $type with $id.desktop"
gtk-update-icon-cache --quiet --force --ignore-theme-index "$prefix/share/icons/hicolor"
gtk-update-icon-cache --validate "$prefix/share/icons/hicolor" &&
    grep -qa "$id" "$prefix/share/icons/hicolor/icon-theme.cache" ||
    fail "the icon cache does not hold $id"

for folder in "$prefix"/share/icons/hicolor/*x*; do
    size=${folder##*/}
    file "$folder/apps/$id.png" | grep -q "PNG image data, ${size/x/ x }," ||
        fail "the icon in $size is not a PNG of that size"
done

[[ $("$prefix/bin/quorvane" --version) == "quorvane $version" ]] || fail "the installed program"
# The installed program reads the installed sample: its standings after the third round.
"$prefix/bin/quorvane" --export csv --output "$home/standings.csv" "$event" ||
    fail "the installed program cannot export the sample event"
[[ $(head -1 "$home/standings.csv") == $'Place,Pair,Names,Rd 1,Rd 2,Rd 3,Total\r' ]] &&
    grep -q '^[0-9=]*,[0-9]*,Tomáš Dvořák & Kateřina Nováková,' "$home/standings.csv" ||
    fail "the sample event's standings are not those of three rounds of its pairs"

man_page="$prefix/share/man/man1/quorvane.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 \
    >/dev/null)
[[ -z $warnings ]] || fail "man warns about the manual page: $warnings"
help_options() {
    "$prefix/bin/quorvane" --help | grep -o '^ *\(-[a-z], \)\?--[a-z-]*' | grep -o -- '--.*'
}
man_options() { zcat "$man_page" | grep -o '\\-\\-[a-z][a-z-]*' | sed 's/\\-/-/g'; }
diff -u <(help_options | sort -u) <(man_options | sort -u) ||
    fail "the manual page's options are not those of --help"
echo PASS

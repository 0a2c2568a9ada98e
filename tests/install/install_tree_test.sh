#!/usr/bin/env bash
# `cmake --install` into a scratch prefix installs exactly the listed files, and each is what the
# desktop's own tools accept: the desktop entry, the AppStream metadata, the MIME type for *.sbk
# that the entry opens, the icon in the sizes its folders name, a manual page that man reads
# without a word and that describes exactly the options of --help, and a program that runs.
# install_tree_test.sh BUILD_DIR FILE_LIST VERSION
set -euo pipefail
build=$1 list=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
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

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli refused the metadata"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not name version $version"

update-mime-database "$prefix/share/mime"
grep -q '^[0-9]*:application/x-quorvane-event:\*\.sbk$' "$prefix/share/mime/globs2" ||
    fail "*.sbk is not application/x-quorvane-event"

for folder in "$prefix"/share/icons/hicolor/*x*; do
    size=${folder##*/}
    file "$folder/apps/$id.png" | grep -q "PNG image data, ${size/x/ x }," ||
        fail "the icon in $size is not a PNG of that size"
done

[[ $("$prefix/bin/quorvane" --version) == "quorvane $version" ]] || fail "the installed program"

man_page="$prefix/share/man/man1/quorvane.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man warns about the manual page: $warnings"
help_options() { "$prefix/bin/quorvane" --help | grep -o '^ *\(-[a-z], \)\?--[a-z-]*' | grep -o -- '--.*'; }
man_options() { zcat "$man_page" | grep -o '\\-\\-[a-z][a-z-]*' | sed 's/\\-/-/g'; }
diff -u <(help_options | sort -u) <(man_options | sort -u) ||
    fail "the manual page's options are not those of --help"
echo PASS

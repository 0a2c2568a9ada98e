#!/usr/bin/env bash
# CPack's Debian package holds exactly what `cmake --install` installs, under /usr, with its
# dependencies read from the libraries the program links; lintian, where present, finds no error
# and no warning.
# deb_package_test.sh BUILD_DIR FILE_LIST
set -euo pipefail
build=$1 list=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" ||
    { cat "$out/cpack.log"; fail "cpack failed"; }
debs=("$out"/quorvane_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "no single quorvane_*.deb"
deb=${debs[0]}

diff -u <(sed 's|^|usr/|' "$list") \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the package's files differ from the installed ones"
dpkg-deb -c "$deb" | awk '{print $2}' | grep -vqx 'root/root' && fail "a file not owned by root"

[[ $(dpkg-deb -f "$deb" Package) == quorvane ]] || fail "the package is not named quorvane"
dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || fail "no maintainer address"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the dependencies miss Qt Widgets"
[[ $(dpkg-deb -f "$deb" Description | wc -l) -gt 1 ]] || fail "no long description"

if command -v lintian >/dev/null; then
    lintian --no-tag-display-limit "$deb" >"$out/lintian.log" 2>&1 || true
    cat "$out/lintian.log"
    grep -q '^[EW]: ' "$out/lintian.log" && fail "lintian reports an error or a warning"
fi
echo PASS

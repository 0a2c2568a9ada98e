# Shared by the README's commands: install what is missing, configure and build.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages of scripts/debian-packages.txt that are not yet installed;
# apt is not touched at all when everything is present.
ensure_packages() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
    done <"$repo/scripts/debian-packages.txt"
    ((${#missing[@]} == 0)) && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

generator() {
    if command -v ninja >/dev/null; then echo Ninja; else echo "Unix Makefiles"; fi
}

# configure_and_build DIR [cmake options...]: an incremental build on every run after the first.
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$repo" -B "$dir" -G "$(generator)" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

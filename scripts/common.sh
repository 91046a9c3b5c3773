# Sourced by the other scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

export WINEPREFIX=$root/build/wine
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No prompts for add-ons, no menu entries in the user's home, and a crash fails instead of waiting in a debugger.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
# Wine can only name files outside ASCII in a UTF-8 locale.
export LC_ALL=C.UTF-8

install_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset <preset> [arguments for cmake --build]
build_preset() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$@")
}

create_wine_prefix() {
    [[ -e $WINEPREFIX/.ready ]] && return
    mkdir -p "$WINEPREFIX"
    DISPLAY= wineboot --init >/dev/null 2>&1
    wineserver --wait
    touch "$WINEPREFIX/.ready"
}

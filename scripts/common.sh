# Shared by run.sh and test.sh: installs the Debian packages the project needs when missing.
# shellcheck shell=bash

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo="sudo"
        else
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root, then run this script again:" >&2
            echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and running the program needs.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev fonts-liberation2 fonts-dejavu-core)
# What the tests need besides.
TEST_PACKAGES=(libgtest-dev poppler-utils)

jobs() {
    nproc 2>/dev/null || echo 2
}

# Qt warns on every run without a private runtime folder. The folder is this user's own:
# what someone else may have put at its name (a link, their folder, a folder others may enter)
# is neither changed nor used, and a fresh private folder is made instead, removed with what
# it holds when the script ends (not after an exec, which ends the script without its traps).
# Without one, XDG_RUNTIME_DIR stays unset and Qt only warns.
ensure_runtime_dir() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] && return 0
    local temp="${TMPDIR:-/tmp}"
    local uid
    uid="$(id -u)"
    local dir="$temp/calvero-runtime-$uid"
    mkdir -m 700 "$dir" 2>/dev/null || true
    # stat does not follow a link: a link shows as one, and a folder's owner and mode are its own.
    if [ -L "$dir" ] || [ "$(stat -c '%F %u %a' -- "$dir" 2>/dev/null)" != "directory $uid 700" ]; then
        dir="$(mktemp -d "$temp/calvero-runtime-XXXXXX" 2>/dev/null)" || return 0
        # Expanded now, as `dir` is gone when the trap runs; rm does not follow the links inside.
        # shellcheck disable=SC2064
        trap "rm -rf -- $(printf '%q' "$dir")" EXIT
    fi
    export XDG_RUNTIME_DIR="$dir"
}

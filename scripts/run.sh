#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCALVERO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(jobs)"
ensure_runtime_dir
exec "$build/calvero"

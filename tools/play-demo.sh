#!/usr/bin/env bash
# Sets everything up on a fresh machine, writes the demo machine folder and runs the game on it.
# Extra arguments go to the game (for example --window).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
root="$PWD/demo-machine"
build/release/tools/orv_make_demo --ready "$root" build/release/orvandesse build/release/kivet
exec build/release/orvandesse --root "$root" "$@"

#!/usr/bin/env bash
# Sets everything up on a fresh machine and runs every test (PRESET: default or asan).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
tools/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"

#!/usr/bin/env bash
# Sets everything up on a fresh machine, checks the sources' formatting and layering, and runs
# every test (PRESET: default or asan).
# The desktop side's tests open real windows: without a display they run on a virtual X server,
# and sound goes to SDL's silent driver.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
tools/setup.sh
tools/check-format.sh
tools/check-layers.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
if [[ -z "${DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset "$preset"
else
  ctest --preset "$preset"
fi

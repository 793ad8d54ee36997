#!/usr/bin/env bash
# Sets everything up on a fresh machine, writes the demo machine folder and runs the game on it.
# The folder is written only when it is missing or the demo generator's version changed, so that
# the player's saves and progress in it stay; --fresh writes it anew. Other arguments go to the
# game (for example --window). --world plays the whole story in miniature instead: the generated
# world (world-machine/), from the game's very first run.
# ORV_DEMO_ROOT names another demo folder; ORV_BUILD_DIR uses a build already made (tests).
set -euo pipefail
cd "$(dirname "$0")/.."
fresh=0
world=0
args=()
for a in "$@"; do
  if [[ "$a" == "--fresh" ]]; then
    fresh=1
  elif [[ "$a" == "--world" ]]; then
    world=1
  else
    args+=("$a")
  fi
done
build="${ORV_BUILD_DIR:-}"
if [[ -z "$build" ]]; then
  tools/setup.sh
  cmake --preset release
  cmake --build --preset release -j "$(nproc)"
  build=build/release
fi
if ((world)); then
  root="${ORV_DEMO_ROOT:-$PWD/world-machine}"
  kind=(--world)
else
  root="${ORV_DEMO_ROOT:-$PWD/demo-machine}"
  kind=(--ready)
fi
# The generator's version is its own number and a digest of its sources, so any change to the
# demo's content writes the folder anew without a number to raise by hand.
sources_digest="$(cat tools/demo/* tools/writers/* 2>/dev/null | sha256sum | cut -c1-16)"
version="$("$build/tools/orv_make_demo" --version)-$sources_digest-${kind[0]}"
if ((fresh)) || [[ ! -d "$root" ]] || [[ "$(cat "$root/demo-version" 2>/dev/null)" != "$version" ]]; then
  if ((fresh)); then rm -rf "$root"; fi
  "$build/tools/orv_make_demo" "${kind[@]}" "$root" "$build/orvandesse" "$build/kivet"
  echo "$version" >"$root/demo-version"
fi
exec "$build/orvandesse" --root "$root" "${args[@]}"

#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, address and undefined-behaviour
# sanitizers), writes their seeds from the demo generator and the kept reproducers of
# fuzz/regressions, runs every reproducer once, then fuzzes each target for SECONDS (default 60),
# several targets at a time. Prints executions, coverage and findings per target and ends with
# status 1 on any finding; findings are kept under build/fuzz/run/findings/TARGET/.
# Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "usage: tools/fuzz.sh [SECONDS]   (seconds of fuzzing per target, default 60)" >&2
  exit 2
fi
tools/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null

bin=build/fuzz/fuzz
run=build/fuzz/run
rm -rf "$run/seeds" "$run/regressions" "$run/findings" "$run/logs"
mkdir -p "$run/findings" "$run/logs"
build/fuzz/tools/orv_make_demo --seeds "$run/seeds" >/dev/null
"$bin/orv_fuzz_regressions" "$run/regressions"

# An input that takes longer than this, or asks for more memory at once, is a finding too: the
# game's readers answer in milliseconds and the largest picture takes 16 MiB.
limits=(-timeout=10 -malloc_limit_mb=128 -rss_limit_mb=2048)
targets=()
for exe in "$bin"/fuzz_*; do targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done

fuzz_one() {
  local t="$1" findings="$run/findings/$1" corpus="build/fuzz/corpus/$1"
  mkdir -p "$findings" "$corpus" "$run/seeds/$t"
  if [[ -d "$run/regressions/$t" ]]; then
    "$bin/fuzz_$t" "${limits[@]}" -artifact_prefix="$findings/" "$run/regressions/$t"/* \
      >"$run/logs/$t.regressions" 2>&1 || true
  fi
  "$bin/fuzz_$t" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$run/seeds/$t" >"$run/logs/$t" 2>&1 || true
}

jobs_at_once=$(nproc)
((jobs_at_once > 8)) && jobs_at_once=8
echo "fuzzing ${#targets[@]} targets for ${seconds} s each, ${jobs_at_once} at a time"
for t in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs_at_once)); do wait -n || true; done
  fuzz_one "$t" &
done
wait

printf '%-12s %12s %8s %8s %8s %9s\n' target executions cov ft corpus findings
total=0
failed=0
for t in "${targets[@]}"; do
  log="$run/logs/$t"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  status=$(grep -E '^#[0-9]+' "$log" | grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*' | tail -1)
  read -r _ cov _ ft _ corp <<<"${status:-cov: ? ft: ? corp: ?}"
  found=$(find "$run/findings/$t" -type f | wc -l)
  # A run that ended without its closing figures crashed before the first input.
  [[ -z "$execs" ]] && ((found == 0)) && found=1
  total=$((total + found))
  ((found > 0)) && failed=$((failed + 1))
  printf '%-12s %12s %8s %8s %8s %9s\n' "$t" "${execs:-?}" "$cov" "$ft" "$corp" "$found"
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
if ((total > 0)); then
  echo "$total finding(s): the inputs are in $run/findings, the logs in $run/logs" >&2
  exit 1
fi

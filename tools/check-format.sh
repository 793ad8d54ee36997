#!/usr/bin/env bash
# Fails when a C++ source of the tree differs from the project's style (.clang-format), naming
# each line that does; `clang-format -i FILE` formats a file.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if out=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then exit 0; fi
# "FILE:LINE:COLUMN: error: ..." once per place; one report per line, with the line's text.
grep -oE '^[^ :]+:[0-9]+:[0-9]+: error' <<<"$out" | cut -d: -f1,2 | uniq |
  while IFS=: read -r file line; do
    printf '%s:%s: %s\n' "$file" "$line" "$(sed -n "${line}p" "$file")"
  done >&2
echo "these lines differ from .clang-format (clang-format -i FILE formats a file)" >&2
exit 1

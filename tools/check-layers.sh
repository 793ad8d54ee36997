#!/usr/bin/env bash
# Fails when an include crosses the layers of docs/architecture.md, naming each such line:
# platform/ includes no game header; game code (engine/ scenes/ flow/ objects/ story/) includes
# only platform/ and game headers and the C++ standard library, never SDL or a system header;
# the launcher includes no game header.
set -euo pipefail
cd "$(dirname "$0")/.."

# The C++ standard library's headers (C++20).
std="algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
cwctype deque exception execution filesystem format forward_list fstream functional future
initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map memory
memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex
scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
stop_token streambuf string string_view syncstream system_error thread tuple type_traits typeindex
typeinfo unordered_map unordered_set utility valarray variant vector version"

git ls-files -- '*.cpp' '*.h' | xargs grep -nHE '^\s*#\s*include' | awk -v std="$std" '
  BEGIN {
    n = split(std, names, /[ \n]+/)
    for (i = 1; i <= n; ++i) standard[names[i]] = 1
    game = "^(engine|scenes|flow|objects|story)/"
  }
  {
    split($0, at, ":")
    file = at[1]
    line = $0
    sub(/^[^:]*:[0-9]+:/, "", line)
    quoted = line ~ /"/
    name = line
    sub(/^[^"<]*["<]/, "", name)
    sub(/[">].*$/, "", name)
    why = ""
    if (file ~ /^platform\// && quoted && (name ~ game || name ~ /^(launcher|tools|tests)\//))
      why = "platform/ knows nothing of the game"
    else if (file ~ game && !quoted && !(name in standard))
      why = "game code includes no system or SDL header, only the C++ standard library"
    else if (file ~ game && quoted && name !~ game && name !~ /^platform\//)
      why = "game code includes only platform/ and game headers"
    else if (file ~ /^launcher\// && quoted && name ~ game)
      why = "the launcher shares no game code"
    if (why != "") {
      print at[1] ":" at[2] ": " line "   <- " why > "/dev/stderr"
      bad = 1
    }
  }
  END {
    if (bad) {
      print "these includes break the layers of docs/architecture.md" > "/dev/stderr"
      exit 1
    }
  }'

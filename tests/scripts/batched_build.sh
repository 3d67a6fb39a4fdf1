#!/usr/bin/env bash
# A library of the project's own kind, configured three ways on a small tree: each source compiled alone, in batches,
# and in batches with one source taken out for the mutation run. clang-tidy's commands of the batched build name each
# source with the flags that the build compiling each alone gives it; the source taken out is compiled alone, and every
# batch holds what it held before, less that source.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/lib"
for name in a0 a1 a2 a3 a4 a5 a6 a7 a8 a9; do
  printf 'int %s() { return 1; }\n' "$name" >"$tree/lib/$name.cpp"
done
echo 'int A0();' >"$tree/lib/a0.h"
cat >"$tree/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(batches CXX)
include($root/cmake/targets.cmake)
coral_library(batches lib)
CMAKE

failures=0
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}

configure() {
  cmake -S "$tree" -B "$tree/$1" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${@:2}" >/dev/null
  "$root/scripts/tidy-commands" "$tree/$1/compile_commands.json" "$tree/$1/tidy.json"
}
configure alone -DCMAKE_UNITY_BUILD=OFF
configure batched -DCMAKE_UNITY_BUILD=ON
configure taken -DCMAKE_UNITY_BUILD=ON "-DCORAL_UNBATCHED=$tree/lib/a3.cpp"

# Each source and its flags, less the object's name and the build's own folder.
entries() {
  python3 - "$tree/$1" <<'PY'
import json, sys
for entry in json.load(open(sys.argv[1] + "/tidy.json")):
    words = entry["command"].replace(sys.argv[1], "@BUILD@").split()
    at = words.index("-o")
    print(entry["file"].replace(sys.argv[1], "@BUILD@"), " ".join(words[1:at] + words[at + 2:]))
PY
}
alone=$(entries alone | sort)
if [[ $(entries batched | sort) != "$alone" ]]; then
  fail "the batched build's tidy commands differ from those of the build that compiles each source alone"
  diff <(echo "$alone") <(entries batched | sort) || true
fi
[[ $(grep -c "^$tree/lib/a[0-9].cpp " <<<"$alone") == 10 ]] || fail "each source has a command: $alone"
[[ $(entries taken | sort) == "$alone" ]] || fail "a source taken out of its batch changes the tidy commands"

# What each batch includes, batch by batch.
batches() {
  for file in "$tree/$1"/CMakeFiles/batches.dir/Unity/*.cxx; do
    echo "$(basename "$file"): $(grep -o '/lib/[a-z0-9]*\.cpp' "$file" | tr '\n' ' ')"
  done
}
expected=$(batches batched | sed 's|/lib/a3\.cpp ||')
[[ $(batches batched) == *"unity_0_cxx.cxx: /lib/a0.cpp /lib/a1.cpp /lib/a2.cpp /lib/a3.cpp"* ]] ||
  fail "the first batch holds the first eight sources: $(batches batched)"
[[ $(batches taken) == "$expected" ]] || fail "taking a3 out moved other sources: $(batches taken), where $expected"
grep -q '"file": "[^"]*/lib/a3\.cpp"' "$tree/taken/compile_commands.json" ||
  fail "the source taken out has no command of its own"
grep -q '"file": "[^"]*/lib/a3\.cpp"' "$tree/batched/compile_commands.json" &&
  fail "a source in a batch has a command of its own"

((failures == 0)) && echo "ok: the batched build's commands and batches"
exit $((failures > 0))

#!/usr/bin/env bash
# scripts/tidy-cached on a small tree of its own: a source read and passed once is skipped while all that it reads is
# the same, and read again, and failed, as soon as anything of it changes: itself, a header it includes, a NOLINT
# comment, or the tidy configuration. Each source is read twice, in its batch and alone for the checks that see one
# unit alone; a change to one source reads again its batch and itself, not another target's batch. A target's sources
# listed in another order, as a batched build lists those it compiles alone after its batches, are the same batches and
# are not read again, while a change to one of them still is.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir src
cp "$scripts/../.clang-tidy" .
export CORAL_CACHE=$tree/cache
cat >compile_commands.json <<JSON
[{"directory": "$tree", "file": "$tree/src/scale.cpp",
  "command": "c++ -std=c++20 -I$tree/src -c $tree/src/scale.cpp -o CMakeFiles/scale.dir/scale.o"},
 {"directory": "$tree", "file": "$tree/src/other.cpp",
  "command": "c++ -std=c++20 -I$tree/src -c $tree/src/other.cpp -o CMakeFiles/other.dir/other.o"}]
JSON
clean_header='inline int Halve(int value) { return value / 2; }'
faulty_header='inline int Halve(long value) { return value / 2; }'
hidden_header='inline int Halve(long value) { return value / 2; } // NOLINT'
printf '#include "scale.h"\nint Quarter(int value) { return Halve(Halve(value)); }\n' >src/scale.cpp
printf 'int Third(int value) { return value / 3; }\n' >src/other.cpp

failures=0
# What the check reads: the database, then the sources.
reads=(compile_commands.json src/scale.cpp src/other.cpp)
# expect WHAT STATUS READ: runs the check and compares its exit status and how many runs of clang-tidy it made.
expect() {
  local status=0 output
  output=$("$scripts/tidy-cached" --jobs 1 "${reads[@]}" 2>&1) || status=$?
  local read
  read=$(sed -n 's/^check: clang-tidy reads \([0-9]*\) of.*/\1/p' <<<"$output")
  if [[ $status != "$2" || $read != "$3" ]]; then
    echo "FAILED: $1: exit status $status (expected $2), read $read (expected $3)"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

echo "$clean_header" >src/scale.h
expect "clean sources are read, each in its batch and alone" 0 4
expect "and then skipped" 0 0
echo "$hidden_header" >src/scale.h
expect "a fault that a NOLINT comment hides passes, and the other target's batch is not read" 0 2
echo "$faulty_header" >src/scale.h
expect "the comment taken away, it is read again and fails" 1 2
expect "and its batch fails again, as a failure is never kept" 1 1
echo "$clean_header" >src/scale.h
expect "content checked before is skipped again" 0 0
printf '\n# a comment\n' >>.clang-tidy
expect "a changed configuration reads all again" 0 4
echo "// a new line" >>src/scale.cpp
expect "a source with a new comment is read again, in its batch and alone" 0 2

# Nine sources of one target, two batches; the database lists them in their order, or with the second last.
many=()
for n in 1 2 3 4 5 6 7 8 9; do
  printf 'int Value%s() { return %s; }\n' "$n" "$n" >"src/many_$n.cpp"
  many+=("src/many_$n.cpp")
done
# commands SOURCE...: the database of the target's sources in that order.
commands() {
  local source separator='['
  for source in "$@"; do
    printf '%s{"directory": "%s", "file": "%s/%s",\n "command": "c++ -std=c++20 -c %s/%s -o CMakeFiles/many.dir/%s.o"}\n' \
      "$separator" "$tree" "$tree" "$source" "$tree" "$source" "${source#src/}"
    separator=','
  done
  echo ']'
}
reads=(many.json "${many[@]}")
commands "${many[@]}" >many.json
expect "nine sources of one target are read, in two batches and alone" 0 11
commands "${many[0]}" "${many[@]:2}" "${many[1]}" >many.json
expect "listed in another order, they are the same batches, and nothing is read again" 0 0
echo "// a new line" >>src/many_2.cpp
expect "a change to the source listed last reads again its batch and their sources alone, not the other batch" 0 9

if ((failures)); then
  echo "$failures failed"
  exit 1
fi

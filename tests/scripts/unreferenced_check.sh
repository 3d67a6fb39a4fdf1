#!/usr/bin/env bash
# scripts/check-unreferenced on a small tree of its own: a function of the game that only a test calls is reported
# until the test-only list names it, one that nothing calls until the kept list names it, and a listed function that
# the game calls is reported as a stale line of its list.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
# shellcheck source=tests/scripts/verdict.sh
source "$scripts/../tests/scripts/verdict.sh"
scratch_tree
mkdir src tests scripts
# The check finds its lists and the cache's keys beside itself.
cp "$scripts/check-unreferenced" "$scripts/tidy-cached" scripts/
export CORAL_CACHE=$tree/cache
cat >src/scale.h <<'CPP'
int Double(int value);
int Halve(int value);
int Probe(int value);
int Spare(int value);
CPP
printf '#include "scale.h"\nint Double(int v) { return v * 2; }\nint Halve(int v) { return v / 2; }\n' >src/scale.cpp
printf 'int Probe(int v) { return v; }\nint Spare(int v) { return v; }\n' >>src/scale.cpp
printf '#include "scale.h"\nint main() { return Halve(Double(1)); }\n' >src/main.cpp
printf '#include "scale.h"\nint TestProbe() { return Probe(Double(2)); }\n' >tests/scale_test.cpp
unit() { echo "{\"directory\": \"$tree\", \"file\": \"$tree/$1\", \"command\": \"c++ -std=c++20 -I$tree/src -c $tree/$1\"}"; }
echo "[$(unit src/scale.cpp), $(unit src/main.cpp), $(unit tests/scale_test.cpp)]" >compile_commands.json

# expect WHAT STATUS [FOUND...]: runs the check, compares its exit status and looks for each line it should print.
expect() {
  local what=$1 status=0 expected=$2 output
  shift 2
  output=$(scripts/check-unreferenced --jobs 1 compile_commands.json 2>&1) || status=$?
  verdict "$what" "$status" "$expected" "$output" "$@"
}

expect "a function that only a test calls is reported, and one that nothing calls" 1 \
  "src/scale.cpp:4: Probe is defined but only tests reference it" \
  "src/scale.cpp:5: Spare is defined but referenced nowhere"
echo "Probe the test reads what it was given" >scripts/test-only-functions.txt
echo "Spare kept for the test" >scripts/kept-functions.txt
expect "each listed, the tree passes" 0 "by tests alone, 1 by nothing"
echo "Halve the game calls it" >>scripts/test-only-functions.txt
expect "a listed function that the game calls is a stale line" 1 \
  "scripts/test-only-functions.txt:2: Halve: the game references it now"
echo "Probe the test reads what it was given" >scripts/test-only-functions.txt
echo "Probe not a function that nothing calls" >>scripts/kept-functions.txt
expect "a test-only function in the kept list is a stale line there" 1 \
  "scripts/kept-functions.txt:2: Probe: it is referenced now"
echo "Spare kept for the test" >scripts/kept-functions.txt
printf '#include "scale.h"\nint main() { return Halve(Double(1)) + Probe(0); }\n' >src/main.cpp
expect "called by the game, a test-only function's line is stale" 1 \
  "scripts/test-only-functions.txt:1: Probe: the game references it now"

if ((failures)); then
  echo "$failures failed"
  exit 1
fi

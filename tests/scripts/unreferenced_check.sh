#!/usr/bin/env bash
# scripts/check-unreferenced on a small tree of its own: a function of the game that only a test calls is reported
# until the test-only list names it, one that nothing calls until the kept list names it, and a listed function that
# the game calls is reported as a stale line of its list. A name counts where it is called, its address taken or a
# template names it for its instantiation to resolve; a type, a variable or another class's function that shares it
# does not.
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

# The ways that a name counts, and the ways that it does not.
cat >src/shapes.h <<'CPP'
#pragma once
struct Plate {
  struct Fold {};  // a type of the same name as Folds::Fold
};
struct Sheet {
  int Fold = 0;  // a variable of that name
};
struct Folds {
  static void Fold(bool fold);
  int Visit() const { return 1; }
  int Spin() const { return 2; }
  int Twice() const { return 3; }
  static int Tally() { return 4; }
};
struct Other {
  void Fold() {}
};
template <class T>
struct Bind {
  template <class F>
  Bind& Method(F) { return *this; }
};
struct Hook {
  virtual ~Hook() = default;
  virtual void Run() = 0;
};
template <class Base>
struct Hooked : Base {
  void Run() override {}
};
template <class T>
int Visit(const T& value) { return value.Visit() + T::Tally(); }
CPP
printf '#include "shapes.h"\nvoid Folds::Fold(bool) {}\n' >src/shapes.cpp
cat >src/main.cpp <<'CPP'
#include "scale.h"
#include "shapes.h"
int main() {
  Plate::Fold type;
  Sheet sheet;
  Other().Fold();
  auto twice = &Folds::Twice;
  Bind<int>().Method(1);
  Hooked<Hook> hooked;
  return Halve(Double(1)) + Probe(0) + sheet.Fold + (Folds().*twice)() + Visit(Folds());
}
CPP
printf '#include "shapes.h"\nvoid FoldTest() { Folds::Fold(true); Plate::Fold type; auto spin = &Folds::Spin; }\n' \
  >tests/shapes_test.cpp
echo "[$(unit src/scale.cpp), $(unit src/main.cpp), $(unit src/shapes.cpp), $(unit tests/scale_test.cpp)]" \
  >compile_commands.json
echo "Spare kept for the test" >scripts/kept-functions.txt
: >scripts/test-only-functions.txt
expect "a type, a variable or another class's function of the same name is no call; a test's address taken is one" 1 \
  "src/shapes.cpp:2: Folds::Fold is defined but only tests reference it" \
  "src/shapes.h:11: Folds::Spin is defined but only tests reference it"
# What the game reaches otherwise is found nowhere: its address taken, a call that only an instantiation resolves, a
# member template of a class template, an override in a template whose base is its argument.
found=$(scripts/check-unreferenced --jobs 1 --list compile_commands.json 2>&1)
verdict "an address taken, a dependent call, a member template and an override count or stand aside" \
  "$(grep -cE 'Twice|Visit|Tally|Method|Run|Other' <<<"$found")" 0 "$found"
printf 'Folds::Fold the test folds\nFolds::Spin the test spins\n' >scripts/test-only-functions.txt
expect "listed, the tree passes" 0 "(2 by tests alone, 1 by nothing"
printf 'Folds::Fold the test folds\n' >scripts/test-only-functions.txt
# A kept function passes where the tests call another function of its name, which their text cannot tell from it.
printf 'struct Spinner {\n  int Spin() const { return 4; }\n};\n' >>src/shapes.h
sed -i 's/Visit(Folds());/Visit(Folds()) + Spinner().Spin();/' src/main.cpp
printf 'Spare kept for the test\nFolds::Spin the test spins another of the name\n' >scripts/kept-functions.txt
expect "a kept function that the tests seem to call passes where another function shares its name" 0 \
  "(1 by tests alone, 2 by nothing"

# A template's call of a member reaches the methods of that name, not a function outside a class; a call that waits for
# its arguments' namespaces reaches such functions; an explicit specialisation comes with its template.
cat >>src/shapes.h <<'CPP'
void Drop(int);
struct Bag {
  void Drop() {}
};
template <class T>
void Empty(T& bag) { bag.Drop(); }
template <class T>
int Weigh(const T& value) { return Mass(value); }  // declared below: found by the argument's namespace
int Mass(const Folds&);
struct Kinds {
  template <class T>
  static int Of() { return 0; }
};
template <>
int Kinds::Of<int>();
template <class T>
int KindOf() { return Kinds::Of<T>(); }
template <class T>
struct Box {
  void Put(int) {}
  void Put(const char*) {}
  void Fill(T value) { this->Put(value); }
};
CPP
printf 'void Drop(int) {}\nint Mass(const Folds&) { return 5; }\ntemplate <>\nint Kinds::Of<int>() { return 1; }\n' \
  >>src/shapes.cpp
sed -i 's/^  return Halve/  Bag bag;\n  Empty(bag);\n  Box<int>().Fill(1);\n  return Weigh(Folds()) + KindOf<int>() + Halve/' src/main.cpp
expect "a template's member call does not reach a function outside a class of its name" 1 \
  "src/shapes.cpp:3: Drop is defined but referenced nowhere"
found=$(scripts/check-unreferenced --jobs 1 --list compile_commands.json 2>&1)
verdict "a member call reaches its methods, a call by the arguments a function, a template its specialisation" \
  "$(grep -cE 'Bag::Drop|Box::Put|Mass|Kinds' <<<"$found")" 0 "$found"

if ((failures)); then
  echo "$failures failed"
  exit 1
fi

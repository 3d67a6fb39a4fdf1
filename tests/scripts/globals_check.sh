#!/usr/bin/env bash
# scripts/check-globals on a small tree of its own: each kind of mutable state of static storage fails, what is const
# or a function's declaration passes, and a marked one passes only with its reason above the marker.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
# shellcheck source=tests/scripts/verdict.sh
source "$scripts/../tests/scripts/verdict.sh"
scratch_tree
git init -q .
mkdir src

# expect WHAT STATUS SOURCE [FOUND...]: checks a tree of the one file SOURCE, compares the exit status and looks for
# each line that the check should print.
expect() {
  local what=$1 expected=$2 status=0 output
  printf '%s\n' "$3" >src/unit.cpp
  git add src/unit.cpp
  shift 3
  output=$("$scripts/check-globals" "$tree" 2>&1) || status=$?
  verdict "$what" "$status" "$expected" "$output" "$@"
}

expect "a variable at namespace scope fails" 1 'namespace {
int32_t my_seat = 0;
}' "src/unit.cpp:2: my_seat is mutable state"
expect "a pointer at namespace scope, and one declared without a value, fail" 1 'Spawn* live = nullptr;
std::map<int, Seat*> seats;' "src/unit.cpp:1: live is mutable" "src/unit.cpp:2: seats is mutable"
expect "a function's static local fails, whatever its type's template arguments" 1 'Map& Seats() {
  static std::map<int32_t, std::function<void(int)>> seats;
  return seats;
}' "src/unit.cpp:2: seats is mutable"
expect "a class's static member fails, inline or thread_local" 1 'struct Counter {
  inline static uint64_t next_serial_ = 0;
  static thread_local int depth_;
};' "src/unit.cpp:2: next_serial_ is mutable" "src/unit.cpp:3: depth_ is mutable"
expect "an array at namespace scope fails" 1 'char name[] = "coral";' "src/unit.cpp:1: name is mutable"
expect "constants, functions, their parameters and locals pass" 0 'constexpr int kSeats = 4;
const std::string kName = "a";
inline constexpr std::array<int, 2> kTurned{2, 3};
static const Clock kSystem;
static void Reset(int seat = 0);
static Runtime* Find();
int32_t SeatView::Own() const { return own_; }
bool operator==(const Value& a, const Value& b) { return a.x == b.x; }
void Step() {
  int frames = 0;
  static constexpr float kStep = 0.25f;
  static const auto kOnce = [] { return true; }();
  return;
}
// static int in_a_comment = 0;
const char* text = "static int in_a_string = 0;";' \
  "no unowned mutable state (0 marked"
expect "a marked one passes with its reason" 0 '// Qt keeps its types for the life of the process.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
static std::once_flag registered;' "(1 marked as one for the process)"
expect "a marker without a reason above it fails" 1 'int x = 0;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
static std::once_flag registered;' "src/unit.cpp:3: registered is marked as one for the process without a reason"
expect "a marker two lines above marks nothing" 1 '// The reason.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
int first = 0;
int second = 0;' "src/unit.cpp:4: second is mutable"

exit $((failures > 0))

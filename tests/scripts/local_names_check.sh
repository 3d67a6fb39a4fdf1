#!/usr/bin/env bash
# scripts/check-local-names on a small tree of its own: a file-local name that two sources of one target define fails,
# naming both; the same name in two targets, in two named namespaces, or declared outside its file passes.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
# shellcheck source=tests/scripts/verdict.sh
source "$scripts/../tests/scripts/verdict.sh"
scratch_tree
git init -q .
mkdir -p src/room/rules tests
cat >src/CMakeLists.txt <<'TEXT'
coral_library(coral_room room EXCEPT room/rules USES coral_base)
foreach(folder room/rules)
  string(REPLACE "/" "_" library coral_${folder})
  coral_library(${library} ${folder})
endforeach()
TEXT

# expect WHAT STATUS FIRST SECOND [FOUND...]: checks a tree of src/room/a.cpp holding FIRST and of SECOND's file
# (PATH=TEXT, src/room/b.cpp when no path is given), compares the exit status and looks for each line it should print.
expect() {
  local what=$1 expected=$2 status=0 output second=$4 path=src/room/b.cpp
  [[ $second =~ ^src/[a-z/_]+\.cpp= ]] && { path=${second%%=*}; second=${second#*=}; }
  git rm -rq --cached --ignore-unmatch src >/dev/null
  rm -f src/room/*.cpp src/room/rules/*.cpp
  printf '%s\n' "$3" >src/room/a.cpp
  printf '%s\n' "$second" >"$path"
  git add src
  shift 4
  output=$("$scripts/check-local-names" "$tree" 2>&1) || status=$?
  verdict "$what" "$status" "$expected" "$output" "$@"
}

expect "a helper function in two anonymous namespaces fails, naming both sources" 1 'namespace coral {
namespace {

bool InEnergyRoom() { return true; }

}  // namespace
}  // namespace coral' 'namespace coral {
namespace {
bool InEnergyRoom() {
  return false;
}
}  // namespace
}  // namespace coral' \
  "coral_room: coral::InEnergyRoom is file-local in 2 of its sources: src/room/a.cpp:4, src/room/b.cpp:3"
expect "constants, types, aliases and static functions fail too, after a named namespace has closed" 1 'namespace kxproto {
struct CLFRFishNtf;
}
namespace {
constexpr int kTooPoor = 2;
struct Kept {
  int count = 0;
};
using Rows = std::vector<int>;
template <typename T>
T& Pick(std::map<int, std::vector<T>>& rows) { return rows[0]; }
}
static void Spawn(int seat) {}' 'namespace {
constexpr int32_t kTooPoor = 3;
class Kept final : public Base {};
using Rows = std::vector<long>;
}
static inline void Spawn(int seat, int count) {}
static int Pick() { return 1; }' \
  "kTooPoor is file-local in 2" "Kept is file-local in 2" "Rows is file-local in 2" "Spawn is file-local in 2" \
  "Pick is file-local in 2"
expect "a constant whose value is a lambda counts once, as what the statement declares" 1 'namespace {
const auto kNear = [](float a, float b) { return a - b < 1; };
}' 'namespace {
constexpr float kNear = 1e-3f;
}' "kNear is file-local in 2 of its sources: src/room/a.cpp:2, src/room/b.cpp:2"
expect "the same name in another target passes" 0 'namespace {
constexpr int kNone = -1;
}' 'src/room/rules/b.cpp=namespace {
constexpr int kNone = -1;
}' "check-local-names: 2 sources of 2 targets"
expect "the same name in two named namespaces passes" 0 'namespace coral::gift_rules {
namespace {
constexpr int64_t kMost = 1;
}
}' 'namespace coral::vault_rules {
namespace {
constexpr int64_t kMost = 1;
}
}' "give each file-local name once a target"
expect "what a class, a function or a named namespace holds, a member defined outside its class, a macro's use and a \
using directive pass" 0 'namespace coral {
struct Seat {
  static int Count();
};
int Seat::Count() { return kSeats; }
namespace {
void Draw() {
  static int kFrames = 0;
  auto At = [] {};
}
using namespace std::chrono;
namespace fs = std::filesystem;
TEST(Room, Draws) {}
}
}' 'namespace coral {
struct Other {
  static int Count();
  void At();
};
int Other::Count() { return 0; }
namespace {
void Step() { int kFrames = 0; }
using namespace std::chrono;
namespace fs = std::filesystem;
TEST(Room, Steps) {}
}
}' "give each file-local name once a target"
expect "names in comments and strings pass" 0 'namespace {
// constexpr int kGrid = 1;
const char* kPath = "constexpr int kGrid = 2;";
}' 'namespace {
/* constexpr int kGrid = 1; */
const char* kPaths = R"(constexpr int kPath = 2;)";
}' "give each file-local name once a target"
expect "a program's main.cpp is a target of its own" 0 'namespace {
int Run() { return 0; }
}' 'src/room/main.cpp=namespace {
int Run() { return 1; }
}' "give each file-local name once a target"

exit $((failures > 0))

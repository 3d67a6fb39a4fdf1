#!/usr/bin/env bash
# scripts/tidy-cached reads sources in batches: over a small tree with a fault of each kind that the checks find planted
# in two sources of one target and in a header they share, the batched run reports just what each source read by
# itself with every check reports (the same findings at the same places), and a batch whose sources are clean passes
# although its unit includes sources. A check that sees only the main file or weighs the whole unit and is left in
# the batched run loses or makes a finding, and fails this.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p src/core tests
cp "$scripts/../.clang-tidy" .
cp "$scripts/../src/.clang-tidy" src/
export CORAL_CACHE=$tree/cache

cat >src/core/shared.h <<'CPP'
#pragma once
#include <string>
#include <utility>
#include <vector>
namespace coral {
inline int bad_header_name(int value) { return value; }
struct Base {
  virtual ~Base() = default;
  virtual int Amount() const { return 1; }
};
int mutable_header_count = 0;
}  // namespace coral
CPP
# One of each kind: names of file-local things, unused declarations, forward declarations of which the other source
# defines one in their namespace and one in another, a macro, narrowing, copies, a near miss of a virtual, a global.
cat >src/core/first.cpp <<'CPP'
#include <algorithm>
#include <memory>
#include "core/shared.h"
namespace coral {
using std::swap;
namespace unused_alias = std;
#define TWICE(x) x * 2
static int local_helper(int Unused) { return TWICE(3); }
namespace {
int BadAnonName = 0;
class Tidy {
 public:
  ~Tidy();
};
Tidy::~Tidy() = default;
}  // namespace
class Widget;
class Gadget;
namespace other {
class Gadget {};
}  // namespace other
struct Derived : Base {
  int Amout() const { return 2; }
};
size_t Length(std::string text) { return text.size(); }
int Narrow(long value) {
  int result = value;
  return result + local_helper(1) + BadAnonName;
}
double Half(int a, int b) { return a / b; }
void Loop(const std::vector<std::string>& names) {
  for (auto name : names) {
    (void)Length(name);
  }
}
int Branch(int v) {
  if (v) {
    return 1;
  } else {
    return 1;
  }
}
struct Moved {
  Moved(Moved&&) {}
  Moved() = default;
};
void Use() {
  std::vector<int> a;
  std::vector<int> b = std::move(a);
  a.push_back(1);
  std::unique_ptr<int> p;
  p.release();
}
}  // namespace coral
CPP
cat >src/core/second.cpp <<'CPP'
#include "core/shared.h"
#include "core/extra.cpp"
namespace other {
class Widget {};
}  // namespace other
namespace coral {
class Gadget {};
int second_global = 0;
using std::vector;
void SecondBad(std::vector<int> unused_copy) {}
}  // namespace coral
CPP
echo 'namespace coral { int Extra() { return 3; } }' >src/core/extra.cpp
# A source of the tests, which another configuration reads, alone in its batch.
printf '#include "core/shared.h"\nnamespace coral { int test_global = bad_header_name(1); }\n' >tests/probe.cpp
printf '#include <vector>\nnamespace coral {\nint Clean(int value) { return value; }\n}  // namespace coral\n' \
  >src/core/clean.cpp
# unit SOURCE TARGET: the source's compile command, its object in the target's folder.
unit() {
  local command="c++ -std=c++20 -I$tree/src -o $2/$1.o -c $tree/$1"
  echo "{\"directory\": \"$tree\", \"file\": \"$tree/$1\", \"command\": \"$command\"}"
}
cat >compile_commands.json <<JSON
[$(unit src/core/first.cpp CMakeFiles/core.dir), $(unit src/core/second.cpp CMakeFiles/core.dir),
 $(unit tests/probe.cpp CMakeFiles/probe.dir), $(unit src/core/clean.cpp CMakeFiles/clean.dir)]
JSON

failures=0
# findings [--alone] FILE...: the checks' findings, one a line as FILE:LINE:COLUMN: CHECK, each once, sorted.
findings() {
  "$scripts/tidy-cached" --jobs 2 compile_commands.json "$@" 2>/dev/null |
    sed -n 's/^\([^ ]*:[0-9]*:[0-9]*\): \(error\|warning\): .*\[\([a-z.-]*\).*/\1: \3/p' | sort -u || true
}
sources=(src/core/first.cpp src/core/second.cpp tests/probe.cpp)
alone=$(findings --alone "${sources[@]}")
batched=$(findings "${sources[@]}")
# Every kind planted is found, so that the comparison stands on something.
for check in readability-identifier-naming misc-unused-using-decls misc-unused-alias-decls misc-unused-parameters \
  bugprone-forward-declaration-namespace bugprone-macro-parentheses bugprone-narrowing-conversions \
  bugprone-suspicious-include bugprone-virtual-near-miss bugprone-branch-clone bugprone-integer-division \
  bugprone-use-after-move bugprone-unused-return-value performance-unnecessary-value-param performance-for-range-copy \
  performance-noexcept-move-constructor performance-trivially-destructible \
  cppcoreguidelines-avoid-non-const-global-variables; do
  if ! grep -q ": $check$" <<<"$alone"; then
    echo "FAILED: $check finds nothing in the sources read alone"
    failures=$((failures + 1))
  fi
done
if [[ $alone != "$batched" ]]; then
  echo "FAILED: the batches' findings differ from the sources' read alone (< alone, > batched):"
  diff <(echo "$alone") <(echo "$batched") || true
  failures=$((failures + 1))
else
  echo "ok: the batches find the $(wc -l <<<"$alone") findings of the sources read alone, and nothing else"
fi
status=0
output=$("$scripts/tidy-cached" --jobs 1 compile_commands.json src/core/clean.cpp 2>&1) || status=$?
if ((status)); then
  echo "FAILED: a clean batch fails: $output"
  failures=$((failures + 1))
else
  echo "ok: a clean batch passes"
fi

if ((failures)); then
  echo "$failures failed"
  exit 1
fi

#!/usr/bin/env bash
# shellcheck disable=SC2016,SC2034 # the conditions are quoted to be read by check, after the run that sets status
# .ci/run on a small tree of its own, whose stages are stand-ins that sleep: every stage runs, the mutation run only
# after the release stage passed, a stage that prints nothing for over a minute does not end the run, and a stage that
# fails fails the run by its name, with the budgets left out.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/.ci" "$tree/scripts" "$tree/bin"
cp "$root/.ci/run" "$tree/.ci/run"

# A stand-in prints its name and arguments, counts up to as many times a million as $tree/burn/<name> says (none by
# default: work of a fixed size, whatever the load), sleeps as $tree/sleep/<name> says (a second by default), and exits as $tree/exit/<name> says (0 by
# default); the sanitize stage's stand-in prints nothing at all.
for name in install-packages check test test-arm test-threads fuzz mutate bench; do
  cat >"$tree/scripts/$name" <<'STAGE'
#!/usr/bin/env bash
name=$(basename "$0")
[[ $name == test && $* == *sanitize* ]] && name=sanitize
[[ $name == test && $* == *release* ]] && name=release
[[ $name == sanitize ]] || echo "$name $*"
rounds=$(($(cat "$(dirname "$0")/../burn/$name" 2>/dev/null || echo 0) * 1000000))
for ((round = 0; round < rounds; round++)); do :; done
sleep "$(cat "$(dirname "$0")/../sleep/$name" 2>/dev/null || echo 1)"
exit "$(cat "$(dirname "$0")/../exit/$name" 2>/dev/null || echo 0)"
STAGE
  chmod +x "$tree/scripts/$name"
done
printf '#!/bin/sh\nexit 0\n' >"$tree/bin/cmake"
chmod +x "$tree/bin/cmake"
mkdir "$tree/sleep" "$tree/exit" "$tree/burn"

failures=0
# check WHAT CONDITION: says whether the last run's output meets the condition.
check() {
  if eval "$2"; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}
run() {
  status=0
  output=$(cd "$tree" && PATH="$tree/bin:$PATH" .ci/run 2>&1) || status=$?
}
line_of() { grep -n -- "$1" <<<"$output" | head -1 | cut -d: -f1; }

# Every stage passes; the sanitize stage stays silent past the minute's line that names what still runs, and the
# release stage counts to three million, some seconds of a processor's time.
echo 65 >"$tree/sleep/sanitize"
echo 3 >"$tree/burn/release"
run
check "a clean run passes" '((status == 0)) && grep -q "^== passed in" <<<"$output"'
for name in checks release sanitize mutation threads fuzzing arm budgets scaling; do
  check "the $name stage passes" 'grep -q "^== $name: passed" <<<"$output"'
done
processor_time() { sed -n "s/^== $1: passed in .*, \([0-9]*\) s of processor time$/\1/p" <<<"$output"; }
check "a stage that ends says the processor time that it took, not the time that it waited" \
  '(($(processor_time release) >= 1 && $(processor_time sanitize) < 5))'
check "a silent stage is named in the minute's line" 'grep -q "still running: .*sanitize" <<<"$output"'
check "the mutation run starts after the release stage passed" \
  '(($(line_of "^== mutation: started") > $(line_of "^== release: passed")))'
check "the ARM stage starts before the checks end" '(($(line_of "^== arm: started") < $(line_of "^== checks: passed")))'
check "the budgets start after every other stage" \
  '(($(line_of "^== budgets: started") > $(line_of "^== sanitize: passed")))'

# The release stage fails: the run fails and names it, the mutation run and the budgets do not run.
rm "$tree/sleep/sanitize" "$tree/burn/release"
echo 3 >"$tree/exit/release"
run
check "a failed stage fails the run" '((status == 1))'
check "and is named" 'grep -q "^== FAILED in .*: release" <<<"$output"'
check "the mutation run waits for a release stage that passed" '! grep -q "^== mutation: started" <<<"$output"'
check "the budgets do not run after a failure" 'grep -q "budgets and scaling: not run" <<<"$output"'
check "the other stages still run" 'grep -q "^== arm: passed" <<<"$output" && grep -q "^== fuzzing: passed" <<<"$output"'

if ((failures)); then
  echo "$output"
  exit 1
fi

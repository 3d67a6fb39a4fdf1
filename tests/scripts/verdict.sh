# shellcheck shell=bash
# Sourced by the scripts' tests: a scratch tree to check, and a case's verdict from a check's exit status and output.
failures=0

# scratch_tree: makes a new, empty folder, removed when the test ends, as $tree and the working folder.
scratch_tree() {
  tree=$(mktemp -d)
  # shellcheck disable=SC2064 # the folder is known now
  trap "rm -rf '$tree'" EXIT
  cd "$tree" || exit 1
}

# verdict WHAT STATUS EXPECTED OUTPUT [FOUND...]: the case passes when the check exited with EXPECTED and printed each
# FOUND line; otherwise it is counted, and the output shown.
verdict() {
  local what=$1 status=$2 expected=$3 output=$4
  shift 4
  local missing=()
  for line in "$@"; do grep -qF -- "$line" <<<"$output" || missing+=("$line"); done
  if [[ $status != "$expected" ]] || ((${#missing[@]})); then
    echo "FAILED: $what: exit status $status (expected $expected), missing: ${missing[*]:-nothing}"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

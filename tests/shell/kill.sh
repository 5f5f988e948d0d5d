#!/bin/bash
# The driver's `kill` ends a script, so a line after it fails the script instead of passing unchecked, and what the
# kill left is there for the next script on the same data folder. Usage: kill.sh DRIVER
set -u
driver=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

run() {
  local expected=$1 script=$2 output code=0
  output=$(printf '%s\n' "$script" | timeout 120 "$driver" --data-dir "$scratch/data" - 2>&1) || code=$?
  if [[ $code != "$expected" ]]; then
    echo "expected exit $expected, got $code, from:"$'\n'"$script"$'\n'"$output"
    status=1
  fi
  last_output=$output
}

run 0 $'set save Gem 777\nwait 0\n# nothing follows but comments\nkill\n\n# the end'
run 1 $'wait 0\nkill\nexpect save Gem 123456'
[[ $last_output == *"comes after it"* ]] || {
  echo "a line after a kill was not named:"$'\n'"$last_output"
  status=1
}
printf 'kill\nexpect save Gem 123456\n' >"$scratch/included.drive"
run 1 $'wait 0\ninclude '"$scratch/included.drive"
run 0 $'expect disk Gem 777'
exit $status

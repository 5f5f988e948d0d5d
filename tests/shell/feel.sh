#!/bin/bash
# The outside measure measures: with the hit line moved by 40 ms, the notes meet it 40 ms later, give or take 5.
# It checks no figure of the game's own. Usage: feel.sh FEEL_SCRIPT PROGRAMS
set -u
feel=$1 programs=$2
cannot_start=77

sync_median() {
  local output status
  output=$("$feel" --programs "$programs" --song 1002 --seconds 30 "$@" 2>"$scratch/log")
  status=$?
  if ((status == cannot_start)); then
    cat "$scratch/log"
    exit $cannot_start
  fi
  if ((status != 0)); then
    echo "scripts/feel $* failed:" && cat "$scratch/log"
    exit 1
  fi
  sed -n 's/^feel.sync_median_ms //p' <<<"$output"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
as_it_is=$(sync_median)
moved=$(sync_median --hit-line-ms 40)
echo "feel.sync_median_ms: $as_it_is as it is, $moved with the hit line 40 ms later"
awk -v before="$as_it_is" -v after="$moved" 'BEGIN { shift = after - before; exit !(shift >= 35 && shift <= 45) }'

#!/bin/bash
# The outside measure measures: with the hit line moved by 40 ms, the notes meet it 40 ms later, give or take 5.
# It checks no figure of the game's own. Runs go as it is, moved, moved, as it is, so that a machine that grows
# busier or quieter meanwhile moves both sides alike. Usage: feel.sh FEEL_SCRIPT PROGRAMS
set -u
feel=$1 programs=$2
cannot_start=77

# Where the system allows it, the runs go before other work on the machine, which would move the figures between them.
boost=()
nice -n -10 true 2>/dev/null && boost=(nice -n -10)

sync_median() {
  local output status
  output=$("${boost[@]}" "$feel" --programs "$programs" --song 1002 --seconds 25 "$@" 2>"$scratch/log")
  status=$?
  if ((status == cannot_start)); then
    cat "$scratch/log" >&2
    exit $cannot_start
  fi
  local figure
  figure=$(sed -n 's/^feel.sync_median_ms //p' <<<"$output")
  if ((status != 0)) || [[ ! $figure =~ ^-?[0-9.]+$ ]]; then
    # On stderr, as the caller keeps only the figure.
    { echo "scripts/feel $* measured nothing:" && cat "$scratch/log"; } >&2
    exit 1
  fi
  echo "$figure"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
first=$(sync_median) || exit
second=$(sync_median --hit-line-ms 40) || exit
third=$(sync_median --hit-line-ms 40) || exit
fourth=$(sync_median) || exit
echo "feel.sync_median_ms: $first and $fourth as it is, $second and $third with the hit line 40 ms later"
awk -v a="$first" -v b="$second" -v c="$third" -v d="$fourth" \
  'BEGIN { shift = (b + c - a - d) / 2; print "moved by " shift " ms"; exit !(shift >= 35 && shift <= 45) }'

#!/bin/bash
# Gem packs bought one after another, and the game killed at a random moment, on a memory disk, now and then
# with the store's record damaged as well: after the next start, the player has the gems of every payment that the
# store took, once. Skipped where nothing may be mounted.
# Usage: payment-kills.sh DRIVER [KILLS]
set -u
driver=$1
kills=${2:-12}
# Room for the event logs that so many payments write; filling the disk is full-disk.sh's part.
source "$(dirname "$0")/memory-disk.sh" 16m

readonly gems=100 packGems=80
# The payments that the store took, from the newer of its record and the copy.
payments() {
  local file count best=0
  for file in "$data/store/transactions.json" "$data/store.last/transactions.json"; do
    count=$(grep -o '"lastNumber": *[0-9]*' "$file" 2>/dev/null | grep -o '[0-9]*$')
    ((${count:-0} > best)) && best=$count
  done
  echo "$best"
}

printf 'set midgame\nset downloads fail\nset save Gem %d\nset save lsProductIdBoughts ["com.kestrune.quavelo.gem_1"]\nuntil started\nwait 1\n' \
  "$gems" | timeout 120 "$driver" --data-dir "$data" - >"$scratch/out" 2>&1 || fail "the first start failed"

{
  echo 'set store ok'
  # Songs would fill the little disk.
  echo 'set downloads fail'
  echo 'until started'
  echo 'until screen UIMainMenu'
  echo 'tap node "Gems"'
  echo 'wait 1'
  for ((buy = 0; buy < 400; ++buy)); do
    echo 'tap node "GemPack1/Buy"'
    echo 'until no screen UIPurchase'
  done
} >"$scratch/buying.drive"

for ((kill = 0; kill < kills; ++kill)); do
  # Killed itself, and never left running: a timeout in between would take the kill.
  "$driver" --data-dir "$data" "$scratch/buying.drive" >"$scratch/out" 2>&1 &
  running=$!
  sleep "$((RANDOM % 2)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -9 "$running" 2>/dev/null
  wait "$running" 2>/dev/null
  # Now and then the store's record is damaged too, and its copy stands in.
  ((kill % 3 == 2)) && printf '{"unfinished": [tor' >"$data/store/transactions.json"
  for start in 1 2; do
    printf 'set downloads fail\nuntil started\nwait 2\nexpect disk Gem %d\n' "$((gems + packGems * $(payments)))" |
      timeout 120 "$driver" --data-dir "$data" - >"$scratch/out" 2>&1 ||
      fail "after kill $kill and start $start, $(payments) payments are not granted once each"
  done
done
echo "$kills kills, $(payments) payments, each granted once"
exit 0

#!/bin/bash
# A played save whose folder is emptied, removed or stands in the way, or one of whose files is damaged in part, on a
# small memory disk, after a kill at a random moment of play: the next start takes the player back from the save's
# copies, and keeps them. A group lost with its copies is said; with all the copies lost too, what was lost is said, and
# what could not be read is kept. Skipped where nothing may be mounted.
# Usage: lost-save.sh DRIVER
set -u
driver=$1
source "$(dirname "$0")/memory-disk.sh" 3m
drive() { printf '%s\n' "$@" | timeout 120 "$driver" --data-dir "$data" - >"$scratch/out" 2>&1; }
stored() { jq -c ".$2" "$data/SaveData/$1.json"; }
edit() {
  jq -c "$2" "$data/SaveData/$1.json" >"$scratch/edited" && mv "$scratch/edited" "$data/SaveData/$1.json"
}

damages=(
  'rm -f "$data"/SaveData/*'
  'rm -rf "$data/SaveData"'
  'rm -rf "$data/SaveData" && echo junk >"$data/SaveData"'
  'rm "$data/SaveData/Version.txt" && mkdir -p "$data/SaveData/Version.txt/x"'
  'rm -f "$data"/SaveData/* && rm -rf "$data/SaveData.journal"'
  'rm -rf "$data/SaveData" "$data/SaveData.last"'
  # A part that cannot be read damages its file whole, and the copy stands in.
  'edit Card ".lsCharacterUnlockedDatas[-1] = null"'
  'edit Card ".lsCharacterUnlockedDatas[0].level = -1"'
  'edit Currency ".Gem = -5"'
  'edit Currency "del(.Gem)"'
)
for damage in "${damages[@]}"; do
  rm -rf "$data"
  drive 'set midgame' 'set save Gem 360' 'until started' 'wait 1' || fail "the first start failed"
  # Play, and be killed at a random moment of it.
  printf 'until started\nmonkey 400\n' >"$scratch/play"
  "$driver" --data-dir "$data" "$scratch/play" >"$scratch/out" 2>&1 &
  running=$!
  sleep "0.$((RANDOM % 9 + 1))"
  kill -9 "$running" 2>/dev/null
  wait "$running" 2>/dev/null
  running=
  drive 'until started' 'wait 1' 'kill' || fail "the start after the kill failed"
  gems=$(stored Currency Gem) coins=$(stored Currency Coin) cards=$(stored Card lsCharacterUnlockedDatas)

  eval "$damage"
  drive 'until started' 'wait 1' "expect save Gem $gems" "expect save Coin $coins" "expect disk Gem $gems" \
    "expect save lsCharacterUnlockedDatas $cards" 'expect no text "Lesson 1 of 3"' ||
    fail "the player was not taken back after: $damage"
  drive 'until started' 'wait 1' "expect disk Gem $gems" "expect save lsCharacterUnlockedDatas $cards" ||
    fail "the player did not last after: $damage"
done

# A group lost with every copy of it is said, as the other files show a played save.
rm -rf "$data"
drive 'set midgame' 'set save Gem 360' 'until started' 'wait 1' || fail "the first start failed"
cards=$(stored Card lsCharacterUnlockedDatas)
rm -rf "$data/SaveData/Currency.json" "$data/SaveData.journal" "$data/SaveData.last/Currency.json"
drive 'until started' 'wait 1' 'expect save Gem 0' "expect save lsCharacterUnlockedDatas $cards" 'kill' ||
  fail "the rest of the player was not kept"
[[ $(jq -r .UnreadableSave "$data/settings.json") == *Currency* ]] || fail "the lost group is not to be said"

# With every copy of no use, the player starts anew, is told once the first lessons are over, and the copies stay for
# someone to look into.
rm -rf "$data"
drive 'set midgame' 'set save Gem 360' 'until started' 'wait 1' || fail "the first start failed"
rm -rf "$data/SaveData" "$data/SaveData.journal"
for spare in "$data"/SaveData.last/*.json; do echo junk >"$spare"; done
drive 'until started 60' 'expect save Gem 0' 'kill' || fail "the new player did not start"
[[ $(jq -r .UnreadableSave "$data/settings.json") == *Currency* ]] || fail "the loss is not to be said"
[[ $(cat "$data/SaveData.last.bad/Currency.json") == junk ]] || fail "the spare was written over"
exit 0

#!/bin/bash
# Gem packs and a full disk: the data folder is a small memory disk, filled while the game runs. Filled in the shop,
# nothing is sold until there is room again. Filled while the payment sheet is open, the goods cannot be saved, and
# after a kill, with room made again, the next start has them, also when the store's record of the payment has been
# damaged meanwhile. Skipped where nothing may be mounted. Usage: full-disk.sh DRIVER
set -u
driver=$1
source "$(dirname "$0")/memory-disk.sh" 3m

# Starts a run that reads its script as it comes, so that the disk is filled between its lines.
startDriving() {
  rm -f "$scratch/script"
  mkfifo "$scratch/script"
  timeout 120 "$driver" --data-dir "$data" - <"$scratch/script" >"$scratch/out" 2>&1 &
  running=$!
  exec 3>"$scratch/script"
}
# Waits until the run has printed `line` as many times as `count` says.
awaitLine() {
  for ((tries = 0; tries < 600; ++tries)); do
    (($(grep -c "$1" "$scratch/out") >= $2)) && return
    kill -0 "$running" 2>/dev/null || fail "the game stopped early"
    sleep 0.1
  done
  fail "the game never got there"
}
# Again once the game's copies in flight have landed, which gives back the room of those they replace.
fillDisk() {
  for filling in 1 2; do
    dd if=/dev/zero of="$disk/filling$filling" bs=4k 2>/dev/null
    sleep 0.5
  done
  (($(df --output=avail "$disk" | tail -1) == 0)) || fail "the disk is not full"
}
finishDriving() {
  exec 3>&-
  wait "$running" || fail "$1"
  running=
}

startDriving
cat >&3 <<'SCRIPT'
set midgame
set store ask
set save Gem 100
set save lsProductIdBoughts []
until started
until screen UIMainMenu
tap node "Gems"
wait 1
dump
SCRIPT
awaitLine '"screens"' 1
fillDisk

# Filled behind the game's back: the tap writes the save first, finds no room, and opens no sheet.
cat >&3 <<'SCRIPT'
tap node "GemPack2/Buy"
wait 1
expect no screen UIPurchase
expect text "Can't save"
expect text "Your progress can't be saved: the disk is full. Free some space on it."
dump
SCRIPT
awaitLine '"screens"' 2
rm "$disk"/filling*

# With room again the prices come back on live buttons; the disk fills while the sheet is open.
cat >&3 <<'SCRIPT'
wait 6
expect no text "Can't save"
tap node "GemPack2/Buy"
until screen UIPurchase
wait 0.5
dump
SCRIPT
awaitLine '"screens"' 3
fillDisk
cat >&3 <<'SCRIPT'
tap node "Pay"
until no screen UIPurchase
wait 1
expect save Gem 600
expect text "Your progress can't be saved: the disk is full. Free some space on it."
expect disk Gem 100
kill
SCRIPT
finishDriving "the purchase on the full disk went wrong"
rm "$disk"/filling*
grep -q '"id"' "$data/store/transactions.json" || fail "the store holds no open payment"

# Each damage of the store's record, on a copy of the folder as the kill left it: the next start has the gems, once.
cp -a "$data" "$scratch/killed"
damages=(junk empty cut list object type removed folder store)
for damage in "${damages[@]}"; do
  rm -rf "$data"
  cp -a "$scratch/killed" "$data"
  record=$data/store/transactions.json
  case $damage in
    junk) printf '{"unfinished": [tor' >"$record" ;;
    empty) : >"$record" ;;
    cut) truncate -s 40 "$record" ;;
    list) echo '[]' >"$record" ;;
    object) echo '{}' >"$record" ;;
    type) echo '{"lastNumber": "x", "unfinished": 5}' >"$record" ;;
    removed) rm "$record" ;;
    folder) rm "$record" && mkdir -p "$record/in the way" ;;
    store) rm -r "$data/store" ;;
  esac
  for start in 1 2; do
    printf 'until started\nwait 1\nexpect disk Gem 600\nexpect disk lsProductIdBoughts ["com.kestrune.quavelo.gem_2"]\n' |
      timeout 120 "$driver" --data-dir "$data" - >"$scratch/out" 2>&1 ||
      fail "start $start after a record that is $damage lacks the gems, or has them twice"
  done
done
exit 0

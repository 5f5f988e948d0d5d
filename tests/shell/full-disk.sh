#!/bin/bash
# A gem pack bought on a full disk: the data folder is a small memory disk, filled while the game runs. The goods
# cannot be saved, and after a kill, with room made again, the next start has them. Skipped where nothing may be
# mounted. Usage: full-disk.sh DRIVER
set -u
driver=$1
scratch=$(mktemp -d)
disk=$scratch/disk
data=$disk/data
driving=
cleanUp() {
  [[ -z $driving ]] || kill "$driving" 2>/dev/null
  mountpoint -q "$disk" && umount "$disk"
  rm -rf "$scratch"
}
trap cleanUp EXIT
mkdir "$disk"
mount -t tmpfs -o size=3m tmpfs "$disk" 2>/dev/null || exit 77

fail() {
  echo "$1"
  sed 's/^/  /' "$scratch/out"
  exit 1
}

# The first run reads its script as it comes, so that the disk is filled between its lines.
mkfifo "$scratch/script"
timeout 120 "$driver" --data-dir "$data" - <"$scratch/script" >"$scratch/out" 2>&1 &
driving=$!
exec 3>"$scratch/script"
cat >&3 <<'SCRIPT'
set midgame
set store ok
set save Gem 100
set save lsProductIdBoughts []
until started
until screen UIMainMenu
tap node "Gems"
wait 1
dump
SCRIPT
for ((tries = 0; tries < 600; ++tries)); do
  grep -q '"screens"' "$scratch/out" && break
  kill -0 "$driving" 2>/dev/null || fail "the game stopped before the shop"
  sleep 0.1
done
# Again once the game's copies in flight have landed, which gives back the room of those they replace.
for filling in 1 2; do
  dd if=/dev/zero of="$disk/filling$filling" bs=4k 2>/dev/null
  sleep 0.5
done
(($(df --output=avail "$disk" | tail -1) == 0)) || fail "the disk is not full"

cat >&3 <<'SCRIPT'
tap node "GemPack2/Buy"
until no screen UIPurchase
wait 1
expect save Gem 600
expect text "Your progress can't be saved: the disk is full. Free some space on it."
expect disk Gem 100
kill
SCRIPT
exec 3>&-
wait "$driving" || fail "the purchase on the full disk went wrong"
driving=

rm "$disk"/filling*
printf 'until started\nwait 1\nexpect disk Gem 600\nexpect disk lsProductIdBoughts ["com.kestrune.quavelo.gem_2"]\n' |
  timeout 120 "$driver" --data-dir "$data" - >"$scratch/out" 2>&1 || fail "the next start lacks the gems"
exit 0

# The set-up of the tests whose data folder is a small memory disk, sourced by them: `scratch` is a folder of their
# own, `data` the data folder on the disk at `disk`, and `fail` prints why and what the last run said. A run that the
# test leaves going is named in `running` and is stopped on the way out. Skips the test where nothing may be mounted.
# Usage: source memory-disk.sh SIZE
scratch=$(mktemp -d)
disk=$scratch/disk
data=$disk/data
running=
cleanUp() {
  [[ -z $running ]] || { kill "$running" && wait "$running"; } 2>/dev/null
  mountpoint -q "$disk" && umount "$disk"
  rm -rf "$scratch"
}
trap cleanUp EXIT
mkdir "$disk"
mount -t tmpfs -o size="$1" tmpfs "$disk" 2>/dev/null || exit 77

fail() {
  echo "$1"
  sed 's/^/  /' "$scratch/out"
  exit 1
}

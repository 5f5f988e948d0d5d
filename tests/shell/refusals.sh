#!/bin/bash
# A game that cannot start says why in one line, and fails. Usage: refusals.sh GAME
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

expect_refusal() {
  local reason=$1 output
  shift
  output=$(timeout 60 "$@" --data-dir "${data_dir:-$scratch/data}" 2>&1)
  if [[ $? != 1 || $output == *$'\n'* || $output != "quavelo: "*"$reason"* ]]; then
    echo "expected one line about \"$reason\" from: $*"$'\n'"$output"
    status=1
  fi
}

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A refusal can come after the window has opened, and the system's GL driver keeps a little memory that the sanitizer
# build would report at exit. Finding the driver in a leak's stack needs the full stack.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/gl-driver.supp:print_suppressions=0"
mkdir "$scratch/bin" "$scratch/data"
cp "$game" "$scratch/bin/quavelo"

expect_refusal "--size" "$game" --size huge
expect_refusal "no scene" "$game" --scene Nowhere
expect_refusal "only for testers" "$game" --play 1002
expect_refusal "content folder" "$scratch/bin/quavelo"
expect_refusal "already running" flock "$scratch/data" "$game"
expect_refusal "--data-dir: must name a folder" "$game" --data-dir ""
expect_refusal "/dev/zero holds more than 64 KiB" "$game" --config /dev/zero
mkfifo "$scratch/pipe"
expect_refusal "does not hold a JSON object" "$game" --config "$scratch/pipe"
expect_refusal "display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$game"
# A mistaken option is said before the want of a display, and points to the help.
no_display=(env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$game")
expect_refusal "The following argument was not expected: --bogus; see --help" "${no_display[@]}" --bogus
touch "$scratch/file"
data_dir=$scratch/file expect_refusal "\"$scratch/file\" is a file, not a folder; see --help" "${no_display[@]}"
# So is a data folder that cannot be made, or that another game holds.
data_dir=/proc/quavelo expect_refusal "cannot open the data folder \"/proc/quavelo\"" "${no_display[@]}"
expect_refusal "already running" flock "$scratch/data" "${no_display[@]}"
exit $status

#!/bin/sh
# Takes the shots of the gallery scripts under valgrind, which sees the memory of the graphics driver as well as the
# game's: a read or write out of bounds on either side, or a decision on memory never written, fails the script. It
# is far slower than the sanitizer run, so it is no part of it. Each script's report goes to build/valgrind/NAME.log.
#
# usage: tools/gallery/valgrind.sh [NAME...]    All scripts when none are named, JOBS (4) at a time.
set -eu
cd "$(dirname "$0")/../.."

if [ $# != 1 ]; then
    names=$*
    [ -n "$names" ] || names=$(basename -s .playtest tools/gallery/*.playtest)
    printf '%s\n' $names | xargs -P "${JOBS:-4}" -n 1 "$0"
    exit
fi

root=$PWD
name=$1
folder=build/valgrind/$name
rm -rf "$folder"
mkdir -p "$folder"
options=$(sed -n '1s/^# options://p' "tools/gallery/$name.playtest")
# The driver's own leaks are no concern here; the sanitizer run checks the game's.
# shellcheck disable=SC2086
if (cd "$folder" && valgrind --error-exitcode=99 --leak-check=no --num-callers=40 \
    --suppressions="$root/tools/gallery/valgrind.supp" --log-file="$root/$folder.log" \
    "$root/build/release/bin/playtest" $options "$root/tools/gallery/$name.playtest" >/dev/null); then
    echo "$name: clean"
else
    echo "$name: FAILED, see $folder.log" >&2
    exit 1
fi

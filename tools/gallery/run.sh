#!/bin/sh
# Runs gallery scripts at the narrowest, the usual and the widest shape, and makes contact sheets of their shots: one
# for each script in build/gallery/NAME.png and, when no names are given, one of everything in build/gallery/all.png.
#
# usage: tools/gallery/run.sh [NAME...]
# A script whose first line is "# options: ..." is run with those playtest options.
set -eu
cd "$(dirname "$0")/../.."
root=$PWD
sizes="450x1050 540x960 720x960"

shoot() {
    script=$root/tools/gallery/$1.playtest
    folder=build/gallery/$1/$2
    mkdir -p "$folder"
    options=$(sed -n '1s/^# options://p' "$script")
    # shellcheck disable=SC2086
    (cd "$folder" && "$root/build/release/bin/playtest" --size "$2" $options "$script" >/dev/null)
}

# The three shapes of each shot stand side by side, in the order of the script.
sheet() {
    name=$1
    set --
    for shot in $(sed -n 's/^shot //p' "tools/gallery/$name.playtest"); do
        for size in $sizes; do
            set -- "$@" -label "${shot%.png}" "build/gallery/$name/$size/$shot"
        done
    done
    montage -font DejaVu-Sans -background '#f3f0e8' -pointsize 14 "$@" -tile 6x -geometry x520+6+6 "build/gallery/$name.png"
}

names=$*
[ -n "$names" ] || { rm -rf build/gallery; names=$(basename -s .playtest tools/gallery/*.playtest); }

failed=
for name in $names; do
    rm -rf "build/gallery/$name"
    for size in $sizes; do
        shoot "$name" "$size" || { failed="$failed $name@$size"; continue 2; }
    done
    sheet "$name"
    echo "build/gallery/$name.png"
done

if [ $# = 0 ]; then
    montage -font DejaVu-Sans -background '#f3f0e8' -label %t build/gallery/*/540x960/*.png -tile 12x -geometry 216x384+4+4 \
        build/gallery/all.png
    echo build/gallery/all.png
fi
[ -z "$failed" ] || { echo "Failed:$failed" >&2; exit 1; }

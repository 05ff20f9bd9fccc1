#!/bin/sh
# The quick mode of big_files: every operation once, on small files.
#   big_files_quick.sh BIG_FILES
set -eu
big_files=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$big_files" make-catalog "$dir/BIG.CAT" 1
"$big_files" make-scores "$dir/scores.dat" 2000
"$big_files" read "$dir/BIG.CAT"
"$big_files" draw "$dir/BIG.CAT" 3
"$big_files" draw-played "$dir/BIG.CAT"
"$big_files" scores "$dir/scores.dat"
"$big_files" top "$dir/scores.dat"
"$big_files" win "$dir/scores.dat"
"$big_files" players "$dir/scores.dat"

#!/bin/sh
# Builds the art generator outside the game's build and redraws the pictures
# and icons under resources/. Run it after changing make_art.cpp and commit
# the PNG files it writes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d /tmp/quibbets-art.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
# shellcheck disable=SC2046
g++ -std=c++20 -O1 -fPIC -Wall -Wextra -Wpedantic -DQT_NO_KEYWORDS \
    "$here/make_art.cpp" -o "$work/make_art" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/make_art" "$root/resources"

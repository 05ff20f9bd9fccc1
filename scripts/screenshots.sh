#!/usr/bin/env bash
# Makes the screenshots the AppStream metainfo shows (dist/screenshots/*.png):
# the game under a virtual display, playing in a fresh temporary folder with
# the sample catalogs, driven with xdotool and captured with ImageMagick.
#
# Usage: scripts/screenshots.sh [--language CODE] [--out DIR] [--all] [build folder]
#   (default: English, dist/screenshots, build)
#   --language CODE  the game speaks CODE (de, es, fr; en is the default) and
#                    plays a phrase from the sample catalog in that language
#   --out DIR        where the pictures go; another language than English must
#                    go outside dist/ (dist/screenshots holds the English ones
#                    the metainfo names)
#   --all            besides the round and Select Style, the Players dialog,
#                    the phrase list editor and Sound Setup (the default with
#                    --language)
# The pictures: round.png (the main window with a phrase under way),
# select_style.png and, with --all, players.png, phrase_editor.png and
# sound_setup.png.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '6,18s/^# \{0,1\}//p' "$0" >&2; exit 2; }
language=en out='' all='' build=build
while [ $# -gt 0 ]; do
  case $1 in
    --language) [ $# -ge 2 ] || usage; language=$2; shift 2 ;;
    --out) [ $# -ge 2 ] || usage; out=$2; shift 2 ;;
    --all) all=1; shift ;;
    -h|--help) usage ;;
    -*) echo "unknown option $1" >&2; usage ;;
    *) build=$1; shift ;;
  esac
done
case $language in
  en|de|es|fr) ;;
  *) echo "the game speaks de, en, es and fr, not '$language'" >&2; exit 2 ;;
esac
[ "$language" = en ] || all=1
out=${out:-dist/screenshots}
if [ "$language" != en ]; then
  # the metainfo shows the English pictures of dist/; no other language goes there
  case $(realpath -m "$out")/ in
    "$(realpath dist)"/*) echo "pictures in '$language' go outside dist/: give --out DIR" >&2; exit 2 ;;
  esac
fi
mkdir -p "$out"

if [ -z "${QUIBBETS_SCREENSHOT_DISPLAY:-}" ]; then
  for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
  done
  . scripts/toolchain.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target quibbets catalogs
  # Again, inside a virtual display of a common desktop size.
  exec env QUIBBETS_SCREENSHOT_DISPLAY=1 xvfb-run -a -s '-screen 0 1280x1024x24' "$0" \
    --language "$language" --out "$out" ${all:+--all} "$build"
fi

# Per language: the first letter of the sample catalog Select Style picks (the
# list jumps to the title typed), and a few of its common letters to guess,
# so that most of them turn up and some pop a quibbet. The English sayings are
# long phrases, which show the board best.
case $language in
  en) catalog=S letters="e t a o s n" ;;   # Sayings and Pastimes
  de) catalog=V letters="e n i r s a" ;;   # Von allem etwas
  es) catalog=D letters="a e o s r n" ;;   # De todo un poco
  fr) catalog=U letters="e a s i t n" ;;   # Un peu de tout
esac

work=$(mktemp -d)
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A home of its own, so the game's files and Qt's land in the temporary folder.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
# The language as the desktop would ask for it, and the option that overrides
# the desktop, so neither a C locale nor another LANGUAGE around the script
# changes it.
LANGUAGE=$language "$build/quibbets" --language "$language" --folder "$work/play" &
game=$!

# The game's windows that are showing, one id a line. Titles differ from one
# language to the next, so windows are known by the program that made them.
showing() { xdotool search --onlyvisible --pid "$game" 2>/dev/null | sort || true; }
# Waits for a window of the game that is not among $1; prints its id.
new_window() {
  local id
  for _ in $(seq 100); do
    id=$(comm -13 <(printf '%s\n' "$1" | sort) <(showing) | grep . | head -1) || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no new window showed" >&2
  return 1
}
# Waits until window $1 has gone.
gone() {
  for _ in $(seq 50); do
    showing | grep -qx "$1" || return 0
    sleep 0.1
  done
  echo "window $1 stayed" >&2
  return 1
}
press() {  # press KEY... in window ID
  local id=$1
  shift
  xdotool windowfocus --sync "$id"
  for key in "$@"; do
    xdotool key --window "$id" "$key"
    sleep 0.2
  done
}
# Closes dialog $1 with Escape, typed on the keyboard rather than sent to the
# window: a dialog that is deleted as it closes takes its window with it
# before the key's release could reach it.
close() {
  xdotool windowfocus --sync "$1"
  xdotool key Escape
  gone "$1"
}
# The main window: the one window left once the splash has gone.
main=
for _ in $(seq 100); do
  windows=$(showing)
  if [ -n "$windows" ] && [ "$(wc -l <<<"$windows")" -eq 1 ]; then
    sleep 0.5
    [ "$(showing)" = "$windows" ] && { main=$windows; break; }
  fi
  sleep 0.1
done
[ -n "$main" ] || { echo "the main window did not show" >&2; exit 1; }
sleep 1

# Clicks the toolbar picture whose left edge stands at $1 twips in the toolbar:
# 32 pixels square, the toolbar 60 twips in and 30 up in the client area, which
# starts below the menu bar.
tool() { xdotool mousemove --window "$main" $(((60 + $1) / 15 + 16)) 48 click 1; }
# Opens a dialog with the command given, shoots it as $1.png and closes it.
dialog() {
  local name=$1 before id
  shift
  before=$(showing)
  "$@"
  new_window "$before" >/dev/null
  sleep 0.7
  # asked again: a dialog that sets its window manager hints once it shows may
  # have a new window by now
  id=$(new_window "$before")
  import -window "$id" "$out/$name.png"
  close "$id"
  sleep 0.3
}

# Next Phrase: the catalog and category are chosen in Select Style.
before=$(showing)
press "$main" F2
new_window "$before" >/dev/null
sleep 0.5
style=$(new_window "$before")
press "$style" "$catalog"
import -window "$style" "$out/select_style.png"
press "$style" Return
gone "$style"
sleep 0.5
# shellcheck disable=SC2086
press "$main" $letters
sleep 0.5
import -window "$main" "$out/round.png"
shot="$out/select_style.png and $out/round.png"

if [ -n "$all" ]; then
  dialog players tool 4590          # Players
  dialog phrase_editor tool 3720    # Edit Lists
  dialog sound_setup tool 1980      # Change Sounds
  shot="$out/select_style.png, $out/round.png, $out/players.png, $out/phrase_editor.png and $out/sound_setup.png"
fi
echo "Wrote $shot"

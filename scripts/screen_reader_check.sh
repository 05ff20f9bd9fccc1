#!/usr/bin/env bash
# Plays rounds of Quibbets by keyboard alone under the Orca screen reader and
# prints, step by step, what Orca spoke. A manual check, not part of the test
# suite: it takes about two minutes and needs Orca and its company.
#
#   scripts/screen_reader_check.sh [BUILD_DIR] [one-player]   (default: build, two players)
#   LANGUAGE=de scripts/screen_reader_check.sh ...           (the round in German)
#
# Everything runs in a throw-away world: a private D-Bus session, a virtual X
# display with a window manager, the accessibility bus, speech-dispatcher
# speaking through espeak-ng into libao's null device (without a sound card
# speech-dispatcher would hang on its audio output), and Orca writing what it
# speaks to its debug log. The game plays in a temporary folder in two-player
# mode, so the script types the phrases itself and every run is the same;
# with "one-player" it plays from the sample catalogs through Select Style.
# Set KEEP=1 to keep the temporary folder (Orca's whole log is in it).
set -uo pipefail

if [ -z "${QUIBBETS_SR_INNER:-}" ]; then
  build=$(cd "${1:-build}" 2>/dev/null && pwd) || { echo "No build folder ${1:-build}." >&2; exit 2; }
  [ -x "$build/quibbets" ] || { echo "Build the game first: $build/quibbets is missing." >&2; exit 2; }
  missing=
  for tool in dbus-run-session Xvfb openbox orca speech-dispatcher xdotool; do
    command -v "$tool" >/dev/null || missing="$missing $tool"
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi2-core"
  if [ -n "$missing" ]; then
    echo "Missing:$missing (apt-get install orca speech-dispatcher espeak-ng at-spi2-core xvfb xdotool openbox)" >&2
    exit 77
  fi
  work=$(mktemp -d /tmp/quibbets-sr.XXXXXX)
  QUIBBETS_SR_INNER=1 dbus-run-session -- "$0" "$build" "$work" "${2:-two-player}"
  status=$?
  if [ -n "${KEEP:-}" ]; then echo "Kept: $work"; else rm -rf "$work"; fi
  exit $status
fi

build=$1
work=$2
mode=${3:-two-player}
pids=()
finish() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
}
trap finish EXIT

# A private home: speech-dispatcher's configuration, libao's null driver, Orca's settings.
mkdir -p "$work"/{home,config/speech-dispatcher,runtime,play}
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$work"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF

# The play folder: two players, no score kept, the timer off with 12 seconds
# to a bar. "Quibbet.CFG" is six records of two 16-bit little-endian numbers.
python3 - "$work/play/Quibbet.CFG" "$mode" <<'PY'
import struct, sys
players = 0 if sys.argv[2] == "one-player" else 1
records = [(0, players), (0, 0), (12, 1), (0, 0), (0, 0), (0, 0)]  # sound off, the mode; 12 s; timer off; no scores
open(sys.argv[1], "wb").write(b"".join(struct.pack("<hh", *r) for r in records))
PY

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/displayfd")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
sleep 1

log=$work/orca.log
orca -u "$work/orca-settings" --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 150); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.2; done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || { echo "Orca did not start; see $work/orca.out" >&2; exit 1; }

# Each step: what the player does, then the keys (xdotool names, typed one
# after the other), then how long to listen. The marks let the log be cut into
# steps afterwards; Orca writes its log late, so it is read at the end.
marks=$work/marks
: >"$marks"
step() {
  local what=$1 wait=$2
  shift 2
  printf '%s\t%s\n' "$(date +%H:%M:%S.%N | cut -c1-15)" "$what" >>"$marks"
  [ $# -gt 0 ] && xdotool key --clearmodifiers --delay 250 "$@"
  sleep "$wait"
}
typed() {  # types text into whatever has the focus, then lets Orca catch up:
  # a burst of events it cannot keep up with is pruned, speech and all
  xdotool type --delay 200 "$1"
  sleep 2
}

step "The game starts: its window comes up" 0
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$build/quibbets" --folder "$work/play" >"$work/game.log" 2>&1 &
pids+=($!)
window=
for _ in $(seq 150); do
  window=$(xdotool search --name "^QUIBBETS" 2>/dev/null | head -1)  # its title is in the game's language
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "The game's window did not come up; see $work/game.log" >&2; exit 1; }
sleep 3
xdotool mousemove 1000 1000
xdotool windowactivate --sync "$window" >/dev/null 2>&1
sleep 2

if [ "$mode" = one-player ]; then
  step "F2: Select Style" 4 F2
  step "Enter (Ok): a phrase from the first catalog" 4 Return
  step "F3 reads the board" 4 F3
  step "E" 3 e
  step "F2 again: Select Style" 4 F2
  step "Escape: Cancel, the same phrase again" 4 Escape
  step "F2: Select Style once more" 4 F2
  step "Enter (Ok): the next phrase" 4 Return
  step "F4: the quibbets left" 3 F4
  # Orca writes its log behind what it says: one step more brings F4's out.
  step "F3 reads the new board" 4 F3
else
step "Tab: into the toolbar" 2 Tab
step "Tab again" 2 Tab
step "Shift+Tab back" 2 shift+Tab
step "Alt pressed and released alone, then O: the Options menu" 3 alt o
step "Escape closes the menu" 2 Escape
step "Escape leaves the menu bar" 2 Escape
step "Alt+G: the Game menu at once" 3 alt+g
step "Escape closes the menu" 2 Escape
step "Escape leaves the menu bar" 2 Escape
step "Alt, then H: the Help menu on the right" 3 alt h
step "Escape" 2 Escape
step "Escape" 2 Escape
step "F2: the next phrase, typed by the other player" 3 F2
typed "Sea Salt"
step "(Sea Salt typed) Enter lays it out" 3 Return
step "F3 before any guess" 3 F3
step "S" 3 s
step "Z" 3 z
step "S again" 3 s
step "F3 reads the board" 4 F3
step "F4: the quibbets left" 3 F4
step "Shift+Tab: from the board back round the chain to the letters (Z)" 3 shift+Tab
step "Right: along the letters, round to A" 3 Right
step "Down: the other row" 3 Down
step "Flat review: the line here" 4 KP_Up
step "Flat review: the line above" 4 KP_Home
step "Flat review: the line above that" 4 KP_Home
step "Space presses the focused letter (N)" 3 space
step "E" 3 e
step "A" 3 a
step "L" 3 l
step "T wins the round" 5 t
step "Enter (Ok): the other player types the next phrase" 3 Return
typed "Hot Tea"
step "(Hot Tea typed) Enter lays it out" 3 Return
step "Alt+G, P: the Players dialog" 3 alt+g p
typed "Ann"
step "(Ann typed) Alt+O: OK" 3 alt+o
step "Enter: Yes, a new round" 4 Return
step "H, with no click since: the keyboard is the game's" 3 h
step "Ctrl+T: the timer on (it counts from the round's first guess)" 3 ctrl+t
step "O" 3 o
step "F4: quibbets and seconds" 3 F4
step "(waiting for the timer)" 14
step "Enter (New Game): the next phrase" 3 Return
step "Escape cancels the typing" 3 Escape
step "Q after the dialogs: the keyboard is back" 3 q
fi

sleep 2
# Orca's log, cut at the marks: each step shows what was spoken after it.
python3 - "$marks" "$log" <<'PY'
import re, sys
marks = [line.rstrip("\n").split("\t", 1) for line in open(sys.argv[1])]
spoken = []
for line in open(sys.argv[2], errors="replace"):
    # SPEECH OUTPUT: 'text' then the voice, as {...} or voice=name {...}
    m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+)?\s*[\[{]", line)
    if m:
        spoken.append((m.group(1), m.group(2)))
def t(s):
    h, m, rest = s.split(":")
    return int(h) * 3600 + int(m) * 60 + float(rest)
for i, (at, what) in enumerate(marks):
    end = t(marks[i + 1][0]) if i + 1 < len(marks) else float("inf")
    print("== " + what)
    for when, text in spoken:
        if t(at) <= t(when) < end:
            print("   Orca: " + text)
PY

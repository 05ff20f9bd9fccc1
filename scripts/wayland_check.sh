#!/usr/bin/env bash
# Plays a round of Quibbets natively on Wayland, under a headless sway, and
# prints what it saw: the windows sway holds at each step (from
# `swaymsg -t get_tree`), whether a close request from the compositor (what
# Alt+F4, a taskbar's or a title bar's close send) left Select Style and a
# result dialog open, as their rules say, and how the game ended. Screenshots
# of the main window, Select Style and the result dialog go to the work
# folder (printed at the end; set KEEP=1 to keep it, OUT=folder to copy them).
#
#   scripts/wayland_check.sh [BUILD_DIR]      (default: build)
#
# Needs sway, swaymsg, wtype, grim and Qt's Wayland plugin:
#   scripts/install-deps.sh wayland     (apt-get install sway wtype grim qt6-wayland)
# sway refuses to run as root: as root, sway and the game run as an
# unprivileged user (QUIBBETS_WAYLAND_USER, default nobody) through setpriv.
# Exit status: 0 when every step went as the game's rules say, 1 when one did
# not, 2 on a usage fault, 77 when a tool is missing or the user cannot run
# the build. It takes about 40 seconds.
set -uo pipefail

build=$(cd "${1:-build}" 2>/dev/null && pwd) || { echo "No build folder ${1:-build}." >&2; exit 2; }
[ -x "$build/quibbets" ] || { echo "Build the game first: $build/quibbets is missing." >&2; exit 2; }
missing=
for tool in sway swaymsg wtype grim python3; do
  command -v "$tool" >/dev/null || missing="$missing $tool"
done
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland*.so >/dev/null 2>&1 || missing="$missing qt6-wayland"
if [ -n "$missing" ]; then
  echo "Missing:$missing (scripts/install-deps.sh wayland)" >&2
  exit 77
fi

work=$(mktemp -d /tmp/quibbets-wayland.XXXXXX)
chmod 755 "$work"
mkdir -p "$work"/{run,home,play,shots}
chmod 700 "$work/run"
as=()
if [ "$(id -u)" -eq 0 ]; then
  user=${QUIBBETS_WAYLAND_USER:-nobody}
  uid=$(id -u "$user") && gid=$(id -g "$user") || { echo "No user $user to run sway as." >&2; exit 2; }
  chown "$uid:$gid" "$work"/{run,home,play,shots}
  as=(setpriv --reuid="$uid" --regid="$gid" --clear-groups)
  "${as[@]}" test -x "$build/quibbets" ||
    { echo "$user cannot run $build/quibbets: give it read access, or set QUIBBETS_WAYLAND_USER." >&2; exit 77; }
fi

pids=()
finish() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  if [ -n "${OUT:-}" ]; then mkdir -p "$OUT" && cp "$work"/shots/*.png "$OUT"/ 2>/dev/null; fi
  if [ -n "${KEEP:-}" ]; then echo "Kept: $work"; else rm -rf "$work"; fi
}
trap finish EXIT

# Everything runs in a clean environment: no X display to fall back on.
base=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8)
cat >"$work/sway.config" <<'CONF'
output HEADLESS-1 resolution 1024x768 position 0 0 bg #ff00ff solid_color
default_border normal
focus_on_window_activation focus
# The main window keeps its design size unless it is maximised, so a tile
# larger than it would show the desktop around it: floated, as a player on
# a tiling desktop would have it, the window's rectangle is the window.
for_window [app_id="org.quibbets.quibbets"] floating enable
CONF
chmod 644 "$work/sway.config"
"${as[@]}" "${base[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
pids+=($!)
socket= ipc=
for _ in $(seq 100); do
  socket=$(cd "$work/run" && ls wayland-* 2>/dev/null | grep -v lock | head -1)
  ipc=$(ls "$work"/run/sway-ipc.*.sock 2>/dev/null | head -1)
  [ -n "$socket" ] && [ -n "$ipc" ] && break
  sleep 0.1
done
[ -n "$socket" ] && [ -n "$ipc" ] || { echo "sway did not start:" >&2; tail -5 "$work/sway.log" >&2; exit 1; }
# The game's own name for the display, beside whatever sway chose.
ln -s "$socket" "$work/run/wayland-quibbets"
wl=("${as[@]}" "${base[@]}" WAYLAND_DISPLAY=wayland-quibbets SWAYSOCK="$ipc")

# The play folder: one player, sound and timer off, no scores. "Quibbet.CFG"
# is six records of two 16-bit little-endian numbers.
python3 - "$work/play/Quibbet.CFG" <<'PY'
import struct, sys
records = [(0, 0), (0, 0), (12, 1), (0, 0), (0, 0), (0, 0)]  # sound off, one player; 12 s; timer off; no scores
open(sys.argv[1], "wb").write(b"".join(struct.pack("<hh", *r) for r in records))
PY
[ -n "${as[*]}" ] && chown "$uid:$gid" "$work/play/Quibbet.CFG"

tree() { "${wl[@]}" swaymsg -r -t get_tree; }
# The windows sway holds, one a line: id, title, app id, floating, focused, x y w h.
views() {
  tree | python3 -c '
import json, sys
def walk(node, floating=False):
    if node.get("type") in ("con", "floating_con") and node.get("pid"):
        r = node["rect"]
        print("%s\t%s\t%s\t%s\t%s\t%d %d %d %d" % (node["id"], node.get("name") or "", node.get("app_id") or "",
              "floating" if floating else "tiled", "focused" if node.get("focused") else "-",
              r["x"], r["y"], r["width"], r["height"]))
    for child in node.get("nodes", []):
        walk(child, floating)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin))'
}
titled() { views | awk -F'\t' -v t="$1" '$2 == t' | head -1; }
# A dialog with no title of its own (a result dialog): Qt names it after the game.
untitled() { views | awk -F'\t' '$2 != "QUIBBETS phrase game" && $2 != "Select Style" && $3 != ""' | head -1; }
waitFor() {  # waitFor COMMAND ARG: until COMMAND ARG prints something, for up to 10 s
  local found=
  for _ in $(seq 50); do
    found=$("$@")
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.2
  done
  return 1
}
keys() { "${wl[@]}" wtype -s 600 "$@"; sleep 0.4; }
shot() {  # shot NAME "x y w h": that part of the screen
  local x y w h
  read -r x y w h <<<"$2"
  "${wl[@]}" grim -g "$x,$y ${w}x$h" "$work/shots/$1.png" 2>>"$work/grim.log"
  echo "   screenshot: $1.png (${w}x$h at $x,$y)"
}
field() { cut -f"$2" <<<"$1"; }
problems=()
fail() { problems+=("$*"); echo "   FAULT: $*"; }
say() { echo "== $*"; }
show() { views | sed 's/^/   window: /'; }

started=$(date +%s.%N)
say "The game starts with QT_QPA_PLATFORM=wayland"
"${wl[@]}" QT_QPA_PLATFORM=wayland "$build/quibbets" --folder "$work/play" >"$work/game.out" 2>"$work/game.err" &
game=$!
pids+=($game)
main=$(waitFor titled "QUIBBETS phrase game") || { fail "the main window did not come up"; cat "$work/game.err"; exit 1; }
sleep 1.5
main=$(titled "QUIBBETS phrase game")
show
shot main "$(field "$main" 6)"
"${wl[@]}" grim "$work/shots/screen.png" 2>>"$work/grim.log" && echo "   screenshot: screen.png (the whole output)"

say "Qt's own title bar turned on after the window appeared"
"${wl[@]}" swaymsg "[con_id=$(field "$main" 1)] border csd" >/dev/null
sleep 1.5
main=$(titled "QUIBBETS phrase game")
show
shot main_csd "$(field "$main" 6)"
# The desktop shows through where the window is left transparent: the
# desktop's magenta, which the game never paints, inside the window.
through=$(python3 - "$work/shots/main_csd.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, chunks = 8, {}
idat = b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
channels = {2: 3, 6: 4}[colour]
stride = width * channels
rows, prev = [], bytearray(stride)
i = 0
for _ in range(height):
    f = raw[i]; line = bytearray(raw[i + 1:i + 1 + stride]); i += 1 + stride
    for x in range(stride):
        a = line[x - channels] if x >= channels else 0
        b = prev[x]; c = prev[x - channels] if x >= channels else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line); prev = line
count = 0
for line in rows[35:]:
    for x in range(0, stride, channels):
        if tuple(line[x:x + 3]) == (0xff, 0x00, 0xff):
            count += 1
print(count)
PY
)
echo "   pixels of the desktop seen through the window: $through"
[ "$through" = 0 ] || fail "the desktop shows through the main window"

say "F2: Select Style"
keys -k F2
styler=$(waitFor titled "Select Style") || fail "Select Style did not come up"
sleep 0.5
styler=$(titled "Select Style")
show
[ -n "$styler" ] && shot select_style "$(field "$styler" 6)"
"${wl[@]}" grim "$work/shots/screen_select_style.png" 2>>"$work/grim.log"
if [ -n "$styler" ]; then
  read -r mx my mw mh <<<"$(field "$main" 6)"
  read -r sx sy sw sh <<<"$(field "$styler" 6)"
  dx=$(((sx + sw / 2) - (mx + mw / 2))) dy=$(((sy + sh / 2) - (my + mh / 2)))
  echo "   Select Style's centre is ${dx},${dy} pixels from the main window's; $(field "$styler" 4)"
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 40 ] || fail "Select Style does not stand over the main window"
fi

say "The compositor's close request to Select Style"
"${wl[@]}" swaymsg "[title=\"^Select Style\$\"] kill" >/dev/null
sleep 1.5
if [ -n "$(titled "Select Style")" ]; then echo "   Select Style is still open: refused"; else fail "Select Style closed"; fi

say "Enter: Ok draws a phrase"
keys -k Return
sleep 1
[ -z "$(titled "Select Style")" ] || fail "Select Style stayed after Ok"
show

say "Letters until the round ends"
typed=
for letter in e t a o i n s h r d l u c m f w y p v b g k q j x z; do
  keys "$letter"
  typed=$typed$letter
  result=$(untitled)
  [ -n "$result" ] && break
done
echo "   typed: $typed"
result=$(waitFor untitled) || fail "no result dialog came up"
sleep 0.5
result=$(untitled)
show
[ -n "$result" ] && shot result "$(field "$result" 6)"
"${wl[@]}" grim "$work/shots/screen_result.png" 2>>"$work/grim.log"
main=$(titled "QUIBBETS phrase game")
[ -n "$main" ] && shot main_after_round "$(field "$main" 6)"

if [ -n "$result" ]; then
  say "The compositor's close request to the result dialog"
  "${wl[@]}" swaymsg "[con_id=$(field "$result" 1)] kill" >/dev/null
  sleep 1.5
  if [ -n "$(untitled)" ]; then echo "   The result dialog is still open: refused"; else fail "the result dialog closed"; fi

  say "Enter: its button (New Game) lays out the next phrase"
  keys -k Return
  sleep 1
  [ -z "$(untitled)" ] || fail "the result dialog stayed"
  show
fi

say "Alt+G, X: Exit"
# One virtual keyboard for both keys: the menu is a popup, which a new
# keyboard's arrival may close.
keys -M alt -k g -m alt -s 500 -k x
ended=
for _ in $(seq 30); do
  kill -0 "$game" 2>/dev/null || { ended=1; break; }
  sleep 0.1
done
if [ -z "$ended" ]; then
  fail "the game did not end on Alt+G, X"
  say "The compositor's close request to the main window: the Exit command's steps"
  main=$(titled "QUIBBETS phrase game")
  [ -n "$main" ] && "${wl[@]}" swaymsg "[con_id=$(field "$main" 1)] kill" >/dev/null
  for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || { ended=1; break; }
    sleep 0.1
  done
fi
if [ -n "$ended" ]; then
  wait "$game"
  status=$?
  echo "   the game ended with status $status"
  [ "$status" -eq 0 ] || fail "exit status $status"
else
  fail "the game did not end on Exit"
  show
fi
if [ -s "$work/game.err" ]; then
  echo "   standard error:"
  sed 's/^/     /' "$work/game.err"
  fail "the game wrote to standard error"
else
  echo "   nothing on standard error"
fi
echo "   the whole check took $(python3 -c "import time; print(round(time.time() - $started, 1))") s"
echo "   screenshots in $work/shots${KEEP:+ (kept)}${OUT:+, copied to $OUT}"

if [ ${#problems[@]} -gt 0 ]; then
  echo "FAILED: ${#problems[@]} fault(s)"
  exit 1
fi
echo "PASSED"

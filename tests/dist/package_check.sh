#!/usr/bin/env bash
# Makes the Debian package from the build folder with cpack (no second build:
# cpack stages what the build made) and checks what it holds, how it is laid
# out, that the program in it is stripped and finds its modules, and that
# lintian finds neither an error nor a warning in it.
# Usage: package_check.sh BUILD_DIR WORK_DIR VERSION
set -uo pipefail
build=$1 work=$2 version=$3
for tool in cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: install cmake and dpkg"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$work/quibbets_${version}-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $deb made"; ls "$work"; exit 1; }

problems=()
fail() { problems+=("$*"); }

# control fields; Depends as dpkg-shlibdeps found them
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quibbets ] || fail "Package: $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6printsupport6; do
  field Depends | grep -Eq "(^|, )$lib( |,|$)" || fail "Depends lacks $lib: $(field Depends)"
done

# what a desktop wants beside the libraries: sound decoders, the help's opener,
# the native Wayland window
for package in gstreamer1.0-plugins-base gstreamer1.0-plugins-good xdg-utils qt6-wayland; do
  field Recommends | grep -Eq "(^|, )$package( |,|$)" || fail "Recommends lacks $package: $(field Recommends)"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
listing=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
expect=(
  usr/games/quibbets
  usr/lib/games/quibbets/quibbets_sound.so
  usr/lib/games/quibbets/quibbets_print.so
  usr/share/applications/org.quibbets.quibbets.desktop
  usr/share/metainfo/org.quibbets.quibbets.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/org.quibbets.quibbets.svg
  usr/share/man/man6/quibbets.6.gz
  usr/share/man/de/man6/quibbets.6.gz
  usr/share/man/es/man6/quibbets.6.gz
  usr/share/man/fr/man6/quibbets.6.gz
  usr/share/doc/quibbets/help.de.html
  usr/share/doc/quibbets/help.es.html
  usr/share/doc/quibbets/help.fr.html
  usr/share/doc/quibbets/copyright
  usr/share/doc/quibbets/changelog.Debian.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expect+=("usr/share/icons/hicolor/${size}x${size}/apps/org.quibbets.quibbets.png")
done
for catalog in "$build"/catalogs/*.CAT; do
  expect+=("usr/share/games/quibbets/catalogs/$(basename "$catalog")")
  cmp -s "$catalog" "$root/usr/share/games/quibbets/catalogs/$(basename "$catalog")" ||
    fail "catalog $(basename "$catalog") is not the built one"
done
for path in "${expect[@]}"; do
  grep -qxF "$path" <<<"$listing" || fail "missing /$path"
done
outside=$(grep -v '^usr/' <<<"$listing")
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ ! -e "$root/usr/bin" ] || fail "a /usr/bin beside /usr/games"

# the program: stripped, and its way to the modules leads to them
program=$root/usr/games/quibbets
if [ -f "$program" ]; then
  sections=$(readelf -S -W "$program")
  for section in .symtab .debug_info .comment; do
    grep -qF " $section " <<<"$sections" && fail "the program keeps its $section section"
  done
  # the way is a Qt string literal: 16-bit characters
  way=$(strings -el "$program" | grep -m1 -E '^(\.\./)+lib/.*quibbets/$')
  [ -n "$way" ] && [ -f "$root/usr/games/$way/quibbets_sound.so" ] ||
    fail "from /usr/games the program looks for its modules in '$way', which holds none"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>&1)
  [ "$out" = "Quibbets $version" ] || fail "the packaged program's --version says: $out"
fi

# the menu entry starts the program where it lies, in the window class it has
entry=$root/usr/share/applications/org.quibbets.quibbets.desktop
grep -qx "Exec=/usr/games/quibbets" "$entry" || fail "menu entry: $(grep '^Exec=' "$entry")"
grep -qx "StartupWMClass=Quibbets" "$entry" || fail "menu entry lacks StartupWMClass=Quibbets"

# manual page, copyright and changelog as Debian ships them
zcat "$root/usr/share/man/man6/quibbets.6.gz" | head -1 | grep -q '^\.TH QUIBBETS 6 .*'"$version" ||
  fail "the manual page is not quibbets(6) of $version"
# each language's page, its summary in that language as whatis shows it
for page in "de:Ratespiel" "es:juego de adivinar" "fr:jeu où l'on devine"; do
  language=${page%%:*} summary=${page#*:}
  man=$root/usr/share/man/$language/man6/quibbets.6.gz
  [ -f "$man" ] || continue
  zcat "$man" | head -1 | grep -q '^\.TH QUIBBETS 6 .*'"$version" ||
    fail "the $language manual page is not quibbets(6) of $version"
  if command -v lexgrog >/dev/null; then
    lexgrog "$man" | grep -qF "quibbets - $summary" || fail "the $language manual page's summary: $(lexgrog "$man")"
  fi
done
head -1 "$root/usr/share/doc/quibbets/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' || fail "copyright is not DEP-5"
grep -q '^License: GPL-3.0-or-later$' "$root/usr/share/doc/quibbets/copyright" || fail "copyright names no GPL-3.0-or-later"
zcat "$root/usr/share/doc/quibbets/changelog.Debian.gz" | head -1 | grep -qF "quibbets (${version}-1)" ||
  fail "changelog.Debian does not start with ${version}-1"

if command -v lintian >/dev/null; then
  lint=$(lintian --pedantic "$deb" 2>&1 | grep -E '^[EWP]: ')
  [ -z "$lint" ] || fail "lintian: $lint"
else
  echo "lintian is missing: the package was not linted"
fi

if [ ${#problems[@]} -gt 0 ]; then
  printf '%s\n' "${problems[@]}"
  exit 1
fi
echo "$deb: laid out, stripped and lint-free"

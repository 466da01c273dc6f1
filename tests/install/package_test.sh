#!/usr/bin/env bash
# Makes the Debian package of the build with CPack, into a scratch directory, and checks its
# name, its version, its files, that its dependencies name the libraries the program is linked
# with (found by dpkg-shlibdeps) and the font of its captions, that its changelog is at its
# version, that its manual page tells every option and key of --help, and that lintian finds
# neither an error nor a warning in it.
# Usage: package_test.sh CPACK BUILD_DIR APP_ID VERSION
set -euo pipefail
cpack=$1 build_dir=$2 app_id=$3 version=$4

# Without dpkg-shlibdeps, CPack quietly leaves the libraries out of Depends; without file, it stops.
for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file lintian man; do
  command -v "$tool" >/dev/null ||
    { echo "FAIL: $tool is missing (Debian packages dpkg-dev, file, lintian, man-db)" >&2; exit 1; }
done

# A folder of its own, removed at the end, also for what CPack, man and lintian write in TMPDIR.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export TMPDIR=$out/tmp
mkdir "$TMPDIR"
"$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }

deb=$out/trajectoire_${version}_$(dpkg --print-architecture).deb
[ -s "$deb" ] || { echo "FAIL: no $(basename "$deb"); cpack made: $(ls "$out")" >&2; exit 1; }

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[ "$(dpkg-deb -f "$deb" Package)" = trajectoire ] || fail "the package is not named trajectoire"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6charts6 libgif7 fonts-urw-base35; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb")
for file in usr/bin/trajectoire usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/$app_id.svg usr/share/icons/hicolor/256x256/apps/$app_id.png \
  usr/share/doc/trajectoire/copyright usr/share/doc/trajectoire/changelog.gz usr/share/man/man1/trajectoire.1.gz; do
  grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done

root=$out/root
dpkg-deb -x "$deb" "$root"
gzip -dc "$root/usr/share/doc/trajectoire/changelog.gz" >"$out/changelog"
changelog_version=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's latest entry is $changelog_version, not $version: add an entry to data/changelog"

# Every option and key that --help names, in the manual page as man shows it. Both in English.
help=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$root/usr/bin/trajectoire" --help)
manual=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/trajectoire.1.gz" 2>&1)
while read -r name; do
  grep -qF -- "$name" <<<"$manual" || fail "the manual page does not tell $name, which --help names"
done < <(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u
  grep -oE '\b(Ctrl\+[A-Za-z0-9]+|Shift\+Tab|F[0-9]+|Escape|Return|Enter|Space|Home|End|Page Up)\b' <<<"$help" | sort -u)

# Errors and warnings fail; lintian's notes on hardening and the like are only information.
report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "$(basename "$deb"): Depends: $depends"

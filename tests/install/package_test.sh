#!/usr/bin/env bash
# Makes the Debian package of the build with CPack, into a scratch directory, and checks its
# name, its version, its files, and that its dependencies name the libraries the program is
# linked with (found by dpkg-shlibdeps) and the font of its captions.
# Usage: package_test.sh CPACK BUILD_DIR APP_ID VERSION
set -euo pipefail
cpack=$1 build_dir=$2 app_id=$3 version=$4

# Without dpkg-shlibdeps, CPack quietly leaves the libraries out of Depends; without file, it stops.
for tool in dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian packages dpkg-dev, file)" >&2; exit 1; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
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
for package in libqt6widgets6 libgif7 fonts-urw-base35; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb")
for file in usr/bin/trajectoire usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/$app_id.svg usr/share/icons/hicolor/256x256/apps/$app_id.png; do
  grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "$(basename "$deb"): Depends: $depends"

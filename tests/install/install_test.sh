#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR with prefix /usr, as a package would, and checks
# that every file is where a desktop looks for it and that the desktop entry and the metainfo
# pass their validators.
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID VERSION
set -euo pipefail
cmake=$1 build_dir=$2 app_id=$3 version=$4

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian packages desktop-file-utils, appstream)" >&2; exit 1; }
done

# A folder of its own, removed at the end, for the install and for whatever the validators write.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
root=$work/root
DESTDIR=$root "$cmake" --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
share=$root/usr/share

[ -x "$root/usr/bin/trajectoire" ] || fail "no executable usr/bin/trajectoire"

desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
svg=$share/icons/hicolor/scalable/apps/$app_id.svg
for file in "$desktop" "$metainfo" "$svg" "$root/usr/share/doc/trajectoire/LICENSE"; do
  [ -s "$file" ] || fail "missing or empty: ${file#"$root"}"
done
grep -q '<svg' "$svg" 2>/dev/null || fail "${svg#"$root"} is no SVG"

# Each PNG at its size: width and height are the big-endian words at bytes 16 and 20.
for size in 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  if [ ! -s "$png" ]; then
    fail "missing: ${png#"$root"}"
    continue
  fi
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w1 << 24) + (w2 << 16) + (w3 << 8) + w4))
  height=$(((h1 << 24) + (h2 << 16) + (h3 << 8) + h4))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "${png#"$root"} is ${width}x${height}, not ${size}x${size}"
done

# The desktop entry: valid (hints allowed, no warning or error), and it starts the installed
# program with the installed icon.
if [ -s "$desktop" ]; then
  if ! report=$(desktop-file-validate "$desktop" 2>&1); then
    fail "desktop-file-validate rejects the desktop entry: $report"
  elif grep -Eq 'warning:|error:' <<<"$report"; then
    fail "desktop-file-validate warns: $report"
  fi
  grep -qx 'Exec=trajectoire' "$desktop" || fail "the desktop entry does not run trajectoire"
  grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
fi

# The metainfo: valid without the network, configured with the project's version, and
# launching the installed desktop entry.
if [ -s "$metainfo" ]; then
  report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli rejects the metainfo: $report"
  if grep -q '@[A-Z_]*@' "$metainfo"; then fail "the metainfo has unconfigured @VARIABLES@"; fi
  grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
    fail "the metainfo has no release $version with a date"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Installed and valid: usr/bin/trajectoire, the desktop entry, the metainfo (release $version), the SVG icon and 5 PNG icons"

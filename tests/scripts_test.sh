#!/usr/bin/env bash
# The install line that the scripts print for a user who cannot install, and scripts/start.sh
# without a display: it says so before installing or building anything, with a line that also
# installs Xvfb where it is missing. Runs the scripts with stand-ins for id, sudo and dpkg-query.
# Usage: scripts_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A PATH of stand-ins: `id -u` answers UID, dpkg-query knows no package, sudo exists if asked for.
# Usage: stand_ins DIR UID with-sudo|without-sudo
stand_ins() {
  local dir=$1
  mkdir -p "$dir"
  printf '#!/bin/sh\necho %s\n' "$2" >"$dir/id"
  printf '#!/bin/sh\nexit 1\n' >"$dir/dpkg-query"
  [ "$3" = with-sudo ] && printf '#!/bin/sh\nexit 1\n' >"$dir/sudo"
  chmod +x "$dir"/*
  for tool in bash grep dirname; do ln -s "$(command -v "$tool")" "$dir/$tool"; done
}

wanted="apt-get update && apt-get install -y xvfb"
while IFS='|' read -r uid sudo expected; do
  dir=$work/$uid-$sudo
  stand_ins "$dir" "$uid" "$sudo"
  line=$(PATH=$dir bash "$source_dir/scripts/install-packages.sh" --print-line xvfb)
  [ "$line" = "$expected" ] || fail "uid $uid $sudo: printed \"$line\", not \"$expected\""
done <<EOF_CASES
0|without-sudo|$wanted
1000|with-sudo|sudo sh -c '$wanted'
1000|without-sudo|su -c '$wanted'
EOF_CASES

# Unable to install: it stops and says how to do it as root.
if said=$(PATH=$work/1000-without-sudo bash "$source_dir/scripts/install-packages.sh" xvfb 2>&1); then
  fail "install-packages.sh went on without being able to install"
fi
grep -qF "  su -c '$wanted'" <<<"$said" || fail "install-packages.sh did not say how to install as root: $said"

# start.sh from a tree that holds the scripts alone: had it gone on to install or build, it would
# have said more, or failed otherwise.
mkdir -p "$work/tree"
cp -r "$source_dir/scripts" "$work/tree/"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/1000-without-sudo" bash "$work/tree/scripts/start.sh" \
  >"$work/out" 2>"$work/errors" || status=$?
[ "$status" = 1 ] || fail "start.sh without a display ended with status $status, not 1"
[ ! -s "$work/out" ] || fail "start.sh without a display went on: $(cat "$work/out")"
head -1 "$work/errors" | grep -q "^No display found" || fail "start.sh did not say first that there is no display: $(cat "$work/errors")"
suggested="  su -c '$wanted' && xvfb-run -a -s '-screen 0 1024x768x24' bash $work/tree/scripts/start.sh"
grep -qxF -- "$suggested" "$work/errors" || fail "start.sh did not suggest \"$suggested\": $(cat "$work/errors")"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The install lines for root, sudo and su, and start.sh without a display, as expected"

#!/usr/bin/env bash
# The temporary directory that every test is given as TMPDIR: made empty before the first test,
# and looked at after the last. A test writes its files into a folder of its own there and
# removes it, so that two runs side by side on one machine never write over each other's files;
# whatever is left names the test that forgot. The toolkit's runtime folder (runtime-USER), which
# it makes for a program started without XDG_RUNTIME_DIR and keeps, as a desktop session would,
# is the one thing allowed to stay.
# Usage: temporary_folder.sh make|check DIR
set -euo pipefail
action=$1 dir=$2
case $action in
  make)
    rm -rf "$dir"
    mkdir -p "$dir"
    ;;
  check)
    left=$(find "$dir" -mindepth 1 -maxdepth 1 ! -name 'runtime-*' -printf '%f\n' | sort)
    if [ -n "$left" ]; then
      echo "FAIL: the tests left in their temporary directory $dir:" >&2
      echo "$left" >&2
      exit 1
    fi
    echo "the tests left nothing in their temporary directory"
    ;;
  *)
    echo "usage: $0 make|check DIR" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Fails when the translation files lag behind the sources: a text in tr() that they lack, one that
# the sources dropped, or a translation left unfinished or empty. Reads the sources into copies of
# the files as the target update_translations would, and compares.
# Usage: translations_test.sh LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate=$1 lrelease=$2 source_dir=$3

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$source_dir"/translations/*.ts "$copy"/
bash "$source_dir/scripts/update-translations.sh" "$lupdate" "$source_dir" "$copy"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for ts in "$source_dir"/translations/*.ts; do
  name=$(basename "$ts")
  if ! diff -u "$ts" "$copy/$name" >"$copy/$name.diff"; then
    fail "translations/$name differs from the sources' texts: build the target update_translations and translate" \
      "what is new. The difference:"
    cat "$copy/$name.diff" >&2
  fi
  # lrelease says "Generated N translation(s) (N finished and M unfinished)", and "Ignored N
  # untranslated source text(s)" for empty ones; English is the sources' own language, so its
  # file translates only the plural forms.
  report=$("$lrelease" "$copy/$name" -qm "$copy/${name%.ts}.qm")
  grep -q " 0 unfinished)" <<<"$report" || fail "$name has unfinished translations: $report"
  if [ "$name" != trajectoire_en.ts ] && grep -q "untranslated" <<<"$report"; then
    fail "$name has texts without a translation: $report"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "translations/: every text of the sources translated"

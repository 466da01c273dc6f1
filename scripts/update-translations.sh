#!/usr/bin/env bash
# Reads the texts to translate from the sources into the translation files of a folder:
# trajectoire_fr.ts gets every text, trajectoire_en.ts only those with plural forms, since English
# is the sources' own language. Texts gone from the sources are dropped. The folders that include
# no toolkit mark their sentences with TRAJECTOIRE_TRANSLATE_NOOP, read as QT_TRANSLATE_NOOP, or ask
# for them with a Translator's Translate, read as the toolkit's translate; the page's JavaScript
# asks with qsTranslate, which the tools read in .js files.
# Usage: scripts/update-translations.sh LUPDATE SOURCE_DIR TS_DIR
set -euo pipefail
lupdate=$1 source_dir=$2 ts_dir=$3
cd "$source_dir"
options=(-silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=TRAJECTOIRE_TRANSLATE_NOOP,translate+=Translate -I src/core -I src/desktop src)
"$lupdate" "${options[@]}" -target-language fr -ts "$ts_dir/trajectoire_fr.ts"
"$lupdate" "${options[@]}" -target-language en -pluralonly -ts "$ts_dir/trajectoire_en.ts"

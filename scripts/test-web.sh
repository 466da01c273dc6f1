#!/usr/bin/env bash
# Installs what is missing, builds the web page with its libraries' tests, runs those under node,
# then drives the page end to end in Debian's chromium and Firefox ESR, headless, opened from disk
# with no network.
# Usage: scripts/test-web.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/build-web.sh" --tests
bash "$here/scripts/install-packages.sh" --no-recommends chromium firefox-esr
# Debian's npm is a package of its own; a node installed otherwise brings its own npm.
command -v npm >/dev/null 2>&1 || bash "$here/scripts/install-packages.sh" --no-recommends npm
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
(cd "$here/build-web" && ctest --output-on-failure)
cd "$here/tests/web"
# puppeteer-core at the version package-lock.json holds, fetched again only when the lock changed.
[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund
node --test page_test.mjs

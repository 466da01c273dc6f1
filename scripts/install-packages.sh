#!/usr/bin/env bash
# Installs the named Debian packages that are missing, as root or through sudo; when neither is
# possible it prints the exact install line and stops: through sudo where there is one, else
# through su, which asks for root's password.
# Usage: scripts/install-packages.sh [--print-line] [--no-recommends] PACKAGE...
#   --print-line     installs nothing: prints the line that would install the missing packages as
#                    this user, nothing when none is missing.
#   --no-recommends  leaves out the packages they only recommend (a browser's dozens of desktop tools).
set -euo pipefail

print_line=false
apt_options=()
while [ $# -gt 0 ]; do
  case $1 in
    --print-line) print_line=true ;;
    --no-recommends) apt_options+=(--no-install-recommends) ;;
    *) break ;;
  esac
  shift
done

missing=()
for package in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_line="apt-get update && apt-get install -y ${apt_options[*]:+${apt_options[*]} }${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  line_as_user=$install_line
elif command -v sudo >/dev/null 2>&1; then
  line_as_user="sudo sh -c '$install_line'"
else
  line_as_user="su -c '$install_line'"
fi
if $print_line; then
  echo "$line_as_user"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "Missing packages. Install them as root, then run this again:" >&2
  echo "  $line_as_user" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${apt_options[@]}" "${missing[@]}"

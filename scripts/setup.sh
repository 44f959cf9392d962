#!/usr/bin/env bash
# Installs what the program and its tests need, by Debian package name.
set -euo pipefail
PACKAGES=(build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql qt6-svg-dev libsqlite3-dev libpq-dev
  libgtest-dev libbenchmark-dev libkainjow-mustache-dev libxlsxwriter-dev libsodium-dev
  postgresql-15 fonts-dejavu-core xvfb xauth poppler-utils unzip
  xdotool openbox xclip x11-utils sqlite3 python3)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

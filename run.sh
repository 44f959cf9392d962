#!/usr/bin/env bash
# Installs, builds and starts the program on its embedded database (created on first start).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCARDIO_BUILD_TESTS=OFF >/dev/null
cmake --build build --target cardio cardio-admin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting the program under Xvfb." >&2
  exec xvfb-run -a build/src/app/cardio "$@"
fi
exec build/src/app/cardio "$@"

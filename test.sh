#!/usr/bin/env bash
# Installs, builds and runs every test. PostgreSQL tests run on a throwaway cluster
# started here on a private port and stopped at the end.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCARDIO_BUILD_TESTS=ON >/dev/null
cmake --build build

. scripts/test-server.sh
cd build
ctest --output-on-failure --timeout 1800 -j"$(nproc)" "$@"

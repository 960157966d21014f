#!/usr/bin/env bash
# Sets everything up (packages, build) and starts Sylvora in build/run, a
# folder that holds a copy of data/, so the programs never edit tracked files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=build scripts/build.sh
mkdir -p build/run
cp -n data/* build/run/ 2>/dev/null || true
if [ ! -x build/bin/Sylvora ]; then
  echo "Built without windows (SYLVORA_GUI=OFF): there is nothing to start."
  exit 0
fi
cd build/run
exec ../bin/Sylvora "$@"

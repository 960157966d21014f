#!/usr/bin/env bash
# Runs every test: the full build under one Xvfb display, then the Qt-free
# core and models again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export XDG_RUNTIME_DIR=$(mktemp -d)
export QT_QPA_PLATFORM=xcb

BUILD_DIR=build scripts/build.sh
# -noreset: a display that resets whenever its last client leaves drops the
# connections being set up at that moment, and those test programs abort.
xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' \
  ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300

BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh \
  -DSYLVORA_GUI=OFF -DSYLVORA_BENCH=OFF -DSYLVORA_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 600
echo "All tests passed."

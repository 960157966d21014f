#!/usr/bin/env bash
# Runs a command on a display of its own under the openbox window manager,
# so that window frames exist and no other window test is moved by it.
# WM_DISPLAY picks the display number; else a free one is taken.
set -euo pipefail
display_args=(-a)
[ -n "${WM_DISPLAY:-}" ] && display_args=(-n "$WM_DISPLAY")
exec xvfb-run "${display_args[@]}" -s '-screen 0 1280x1024x24' \
  bash -c 'openbox --sm-disable >/dev/null 2>&1 & wm=$!
           "$@"; rc=$?
           kill "$wm" 2>/dev/null || true
           exit "$rc"' window-manager "$@"

#!/usr/bin/env bash
# Runs a command on a display of its own under the openbox window manager,
# so that window frames exist and no other window test is moved by it.
# WM_DISPLAY picks the display number; else a free one is taken.
set -euo pipefail
display_args=(-a)
[ -n "${WM_DISPLAY:-}" ] && display_args=(-n "$WM_DISPLAY")
# The command starts only once openbox manages the screen (openbox runs its
# --startup command then), else on a busy machine the windows could be shown
# before there is anything to frame them.
exec xvfb-run "${display_args[@]}" -s '-screen 0 1280x1024x24 -noreset' \
  bash -c 'ready=$(mktemp -u)
           openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 & wm=$!
           for _ in $(seq 300); do [ -e "$ready" ] && break; sleep 0.1; done
           rm -f "$ready"
           "$@"; rc=$?
           kill "$wm" 2>/dev/null || true
           exit "$rc"' window-manager "$@"

#!/usr/bin/env bash
# Builds Trellwick 2.0 and starts it on the current display.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Fail before a long build when there is nowhere to show the window.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    fail "no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the window cannot be shown"
fi

ensure_packages "${BUILD_PACKAGES[@]}"
# A DISPLAY that names no running X server would end in Qt's abort, whose hint misleads.
if [[ -n "${DISPLAY:-}" ]] && ! xdpyinfo >/dev/null 2>&1; then
    fail "cannot open the display '$DISPLAY': no X server answers there, so the window cannot be shown"
fi
configure_build build
build build trellwick
say "starting Trellwick 2.0"
exec "$TRELLWICK_ROOT/build/trellwick"

#!/usr/bin/env bash
# End-to-end run of the real program on an X display; scripts/test.sh runs it under xvfb-run.
# Usage: e2e.sh BINARY OUTPUT_DIR. Screenshots are kept in OUTPUT_DIR for people to look at.
#
# The scenarios below run in order against one running program, each starting where the one
# before left it. A scenario is a function that returns non-zero (or counts a failed check)
# when it fails; the scenarios after a failed one are skipped.
set -uo pipefail
# One stream, so that a failure's explanation stands next to it.
exec 2>&1

BINARY="${1:?usage: e2e.sh BINARY OUTPUT_DIR}"
E2E_OUT="${2:?usage: e2e.sh BINARY OUTPUT_DIR}"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"

MAIN_TITLE=" New File  - Trellwick 2.0 "
# The client area below the menu bar: 11700 x 7980 twips at 15 twips a pixel.
CLIENT_WIDTH=780
CLIENT_HEIGHT=532
WHITE=FFFFFF
IS_PURPLE='r >= 96 && b >= 96 && g < 64'

MAIN_WINDOW=""
# Rows of the window above the drawing area (the menu bar).
CANVAS_TOP=0

# The marker's picture (120 x 240 twips) with its left edge at 1600 twips (106.7 px) and its
# top at 1200 twips (80 px), in drawing-area pixels; the left edge may round either way.
MARKER_LEFT=106
MARKER_RIGHT=114
MARKER_TOP=80
MARKER_BOTTOM=95

startup_window() {
    MAIN_WINDOW="$(wait_window 'Trellwick 2\.0' "$MAIN_TITLE")" || {
        fail_check "main window titled '$MAIN_TITLE' shows"
        return 1
    }
    pass "main window titled '$MAIN_TITLE' shows"

    local width height
    read -r width height <<<"$(window_size "$MAIN_WINDOW")"
    CANVAS_TOP=$((height - CLIENT_HEIGHT))
    check "client area is $CLIENT_WIDTH px wide (window: ${width}x$height)" \
        test "$width" -eq "$CLIENT_WIDTH"
    check "a menu bar stands above the ${CLIENT_HEIGHT}-px client area ($CANVAS_TOP px)" \
        test "$CANVAS_TOP" -ge 12 -a "$CANVAS_TOP" -le 60 || return 1

    local shot dark
    shot="$(screenshot "$MAIN_WINDOW" startup-menu)"
    dark="$(count_where "$shot" 0 0 "$CLIENT_WIDTH" "$CANVAS_TOP" '(r + g + b) < 384')"
    check "the menu bar shows its captions ($dark dark pixels)" test "$dark" -ge 40
}

# Marker pixels in window coordinates: "left top right bottom", nothing while it is hidden.
marker_box() {
    box_where "$1" 80 $((CANVAS_TOP + 55)) 60 65 "$IS_PURPLE"
}

startup_surface() {
    local marker_top=$((CANVAS_TOP + MARKER_TOP))
    local marker_width=$((MARKER_RIGHT - MARKER_LEFT + 1)) marker_height=$((MARKER_BOTTOM - MARKER_TOP + 1))

    # The marker blinks every half second: keep one screenshot of each phase. Pictures taken
    # before the window's first paint show neither.
    local shot visible="" hidden="" deadline=$((SECONDS + 5)) n=0
    while ((SECONDS < deadline)) && [[ -z "$visible" || -z "$hidden" ]]; do
        shot="$(screenshot "$MAIN_WINDOW" "startup-$n")"
        n=$((n + 1))
        if [[ -z "$visible" && -n "$(marker_box "$shot")" ]]; then
            visible="$E2E_OUT/startup.png"
            mv "$shot" "$visible"
        elif [[ -z "$hidden" && "$(region_colours "$shot" "$MARKER_LEFT" "$marker_top" \
            "$marker_width" "$marker_height")" == "$WHITE" ]]; then
            hidden="$E2E_OUT/startup-marker-hidden.png"
            mv "$shot" "$hidden"
        else
            rm -f "$shot"
        fi
        sleep 0.1
    done

    check "the purple marker shows" test -n "$visible" || return 1
    check "the marker hides at times, leaving the white surface (it blinks)" test -n "$hidden"

    # A wide stretch of the drawing right of the tool box, below the tool bar and above the
    # status bar, with the marker inside it.
    expect_region "$visible" 70 $((CANVAS_TOP + 45)) 690 460 "$WHITE" \
        "the drawing surface is white around the marker" \
        "$MARKER_LEFT" "$marker_top" "$marker_width" "$marker_height"

    local l t r b
    read -r l t r b <<<"$(marker_box "$visible")"
    t=$((t - CANVAS_TOP))
    b=$((b - CANVAS_TOP))
    check "purple marker inside its place x $MARKER_LEFT-$MARKER_RIGHT, y $MARKER_TOP-$MARKER_BOTTOM (at x $l-$r, y $t-$b)" \
        test "$l" -ge "$MARKER_LEFT" -a "$r" -le "$MARKER_RIGHT" -a \
        "$t" -ge "$MARKER_TOP" -a "$b" -le "$MARKER_BOTTOM"
    # An arrow over most of the picture's height, not a stray dot.
    check "the marker stands at least 10 px high" test $((b - t)) -ge 9
}

SCENARIOS=(startup_window startup_surface)

run_scenarios() {
    local scenario before passed=0 failed=0 skipped=0
    for scenario in "$@"; do
        if ((failed > 0)); then
            skipped=$((skipped + 1))
            continue
        fi
        printf '%s\n' "$scenario"
        before=$FAILURES
        if "$scenario" && ((FAILURES == before)); then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
        fi
    done
    local extra=""
    ((skipped > 0)) && extra=", $skipped skipped"
    printf 'e2e: %d passed, %d failed%s\n' "$passed" "$failed" "$extra"
    ((failed == 0))
}

[[ -n "${DISPLAY:-}" ]] || {
    echo "e2e.sh needs an X display; run it under xvfb-run" >&2
    exit 2
}
mkdir -p "$E2E_OUT"
rm -f "$E2E_OUT"/*.png
start_app "$BINARY"
trap stop_app EXIT
run_scenarios "${SCENARIOS[@]}"

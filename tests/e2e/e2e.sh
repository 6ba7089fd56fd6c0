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
BLACK=000000
IS_PURPLE='r >= 96 && b >= 96 && g < 64'
# What the program draws in black: wires, symbols and labels (the marker is purple).
IS_INK='r < 64 && g < 64 && b < 64'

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

# The drawing area of a screenshot of the main window, as $E2E_OUT/NAME.png: the same pixels as
# the surface, so that a screenshot and the saved picture are checked alike.
drawing_area() { crop "$1" 0 "$CANVAS_TOP" "$CLIENT_WIDTH" "$CLIENT_HEIGHT" "$2"; }

# The wire: 20 presses of Right from the start point (1600, 1500) twips, then 10 of Down. Each
# press draws 50 twips of a stroke 20 twips thick, so in drawing-area pixels the wire runs along
# rows 99-100 from x 106 to 173 (1590 to 2610 twips) and down columns 172-173 to row 132
# (2010 twips); the current point ends at (2600, 2000).
WIRE_RIGHT=20
WIRE_DOWN=10

# expect_wire IMAGE WHERE: the wire, unbroken and alone, in a picture of the drawing area.
expect_wire() {
    expect_region "$1" 106 99 68 2 "$BLACK" \
        "$2: the wire runs unbroken along rows 99-100 from x 106 to 173"
    expect_region "$1" 172 99 2 34 "$BLACK" \
        "$2: the wire turns down columns 172-173 and runs unbroken to row 132"
    # From the tool box's right to the middle of the surface, down to the wire's end (below it
    # lies what is drawn next).
    expect_box "$1" 75 45 300 88 "$IS_INK" "$2: the wire's black is all there is around it" \
        105 99 173 132
}

# Whether the window's screenshot shows the wire's end and the marker beside it.
wire_and_marker_shown() {
    [[ "$(region_colours "$1" 172 $((CANVAS_TOP + 132)) 2 1)" == "$BLACK" &&
        -n "$(box_where "$1" 176 $((CANVAS_TOP + 105)) 30 35 "$IS_PURPLE")" ]]
}

wire_by_arrow_keys() {
    # shellcheck disable=SC2046 # one key name a word
    press_keys "$MAIN_WINDOW" $(repeat_key "$WIRE_RIGHT" Right) $(repeat_key "$WIRE_DOWN" Down) ||
        return 1
    local shot
    shot="$(screenshot_until "$MAIN_WINDOW" wire-window 5 wire_and_marker_shown)" ||
        fail_check "within 5 s the wire reaches (173, 132) and the marker shows right of it"
    shot="$(drawing_area "$shot" wire)"
    expect_wire "$shot" "on screen"
    # After Down the marker's left edge is 100 twips right of the point, its top 300 above.
    expect_box "$shot" 176 105 30 35 "$IS_PURPLE" "the marker moved beside the wire's end" \
        180 113 187 127
}

# The resistor that R then draws downwards from the wire's end (2600, 2000) twips: a zig-zag
# through these corners, given in drawing-area pixels (offsets (0, 0), (100, 100), (-200, 200),
# ... (-40, 750) twips), with the value's label at (2701, 2300) twips, right of the corner
# (100, 300). It leaves the current point at (2600, 2750) and the marker's top 300 above it.
RESISTOR_CORNERS=("173 133" "180 140" "160 147" "180 153" "160 160" "180 167" "160 173" "180 180"
    "171 183")
RESISTOR_TITLE=" RESISTANCE "
RESISTOR_VALUE=47

# The zig-zag's corners and the points halfway between them, "x y" a line.
resistor_points() {
    local i a b
    printf '%s\n' "${RESISTOR_CORNERS[@]}"
    for ((i = 1; i < ${#RESISTOR_CORNERS[@]}; i++)); do
        read -r -a a <<<"${RESISTOR_CORNERS[i - 1]}"
        read -r -a b <<<"${RESISTOR_CORNERS[i]}"
        printf '%d %d\n' $(((a[0] + b[0]) / 2)) $(((a[1] + b[1]) / 2))
    done
}

# expect_resistor IMAGE WHERE: the zig-zag and its label in a picture of the drawing area.
expect_resistor() {
    local x y missing=()
    while read -r x y; do
        (($(count_where "$1" $((x - 1)) $((y - 1)) 3 3 "$IS_INK") > 0)) || missing+=("($x, $y)")
    done < <(resistor_points)
    check "$2: the zig-zag runs through its corners and the midpoints between them${missing:+ (no black near ${missing[*]})}" \
        test "${#missing[@]}" -eq 0
    expect_box "$1" 150 133 31 67 "$IS_INK" "$2: the zig-zag hangs from the wire's end" \
        160 133 180 183
    # The label's top-left corner is fixed; its size is the default font's.
    expect_box "$1" 181 141 60 49 "$IS_INK" "$2: the label $RESISTOR_VALUE stands right of the zig-zag" \
        181 153..157 188..205 160..172
}

# Whether the window's screenshot shows the resistor's last corner, with the marker shown or
# hidden ("with" or "without").
resistor_shown() {
    local purple
    purple="$(box_where "$2" 165 $((CANVAS_TOP + 155)) 30 30 "$IS_PURPLE")"
    (($(count_where "$2" 170 $((CANVAS_TOP + 182)) 3 3 "$IS_INK") > 0)) &&
        if [[ "$1" == with ]]; then [[ -n "$purple" ]]; else [[ -z "$purple" ]]; fi
}

# The input box's default text is seen by comparison with the same box after typing that text:
# both with all the text selected, as the box shows it first.
expect_input_default() {
    local box="$1" name="$2" default="$3" shown
    shown="$(screenshot_until "$box" "$name-shown" 3 mostly_light)" ||
        { fail_check "the input box paints itself"; return 1; }
    # shellcheck disable=SC2046 # one key name a word
    press_keys "$box" ctrl+a $(grep -o . <<<"$default") ctrl+a || return 1
    # The text cursor blinks: a picture in the same phase comes within a blink.
    expect_same "$shown" "$(screenshot_until "$box" "$name-typed" 2 same_picture "$shown")" \
        "the input box's default text is $default (it looks as with $default typed in)"
}

resistor_by_letter_key() {
    press_keys "$MAIN_WINDOW" r || return 1
    local box
    box="$(wait_window RESISTANCE "$RESISTOR_TITLE" 5)" ||
        { fail_check "R opens an input box titled '$RESISTOR_TITLE'"; return 1; }
    pass "R opens an input box titled '$RESISTOR_TITLE'"
    expect_input_default "$box" resistance 10
    # shellcheck disable=SC2046 # one key name a word
    press_keys "$box" ctrl+a $(grep -o . <<<"$RESISTOR_VALUE") Return || return 1

    local shot
    shot="$(screenshot_until "$MAIN_WINDOW" resistor-window-marker 5 resistor_shown with)" ||
        fail_check "within 5 s the resistor shows with the marker at its end"
    expect_box "$(drawing_area "$shot" resistor-marker)" 165 155 30 30 "$IS_PURPLE" \
        "the marker moved to the resistor's end" 173 163 180 177
    # The drawing is checked while the marker is hidden, so that nothing lies over it.
    shot="$(screenshot_until "$MAIN_WINDOW" resistor-window 5 resistor_shown without)" ||
        fail_check "within 5 s the resistor shows with the marker hidden"
    shot="$(drawing_area "$shot" resistor)"
    expect_resistor "$shot" "on screen"
    expect_wire "$shot" "on screen, still"
}

# The name typed into the save dialog, without extension: the dialog adds the default one.
SAVE_NAME=drawing
SAVE_EXTENSION=JPEG
# Around the wire and the resistor with its label, in drawing-area pixels: "X Y W H".
DRAWING_BOX=(104 98 116 92)
# The part of the drawing area that no control covers: right of the tool box, between the tool
# bar and the status bar.
UNCOVERED=(75 40 705 470)

save_through_dialog() {
    local folder file dialog before
    folder="$(cd "$E2E_OUT" && pwd)"
    file="$folder/$SAVE_NAME.$SAVE_EXTENSION"
    rm -f "$file"
    # Another window of the program may bear the program's name too.
    before="$(visible_windows)"
    press_keys "$MAIN_WINDOW" ctrl+s || return 1
    dialog="$(wait_window '^(Save As|Trellwick 2\.0)$' "" 5 "$before")" ||
        { fail_check "Ctrl+S opens the save dialog"; return 1; }
    pass "Ctrl+S opens the save dialog ('$(xdotool getwindowname "$dialog")')"
    # The file name field has the focus.
    press_keys "$dialog" ctrl+a || return 1
    xdotool type --delay 10 "$folder/$SAVE_NAME"
    xdotool key Return
    wait_until 5 window_gone "$dialog"
    check "Return closes the save dialog" window_gone "$dialog" || return 1
    # The file is written once the dialog has closed.
    wait_until 5 test -s "$file"
    check "the file is written as $SAVE_NAME.$SAVE_EXTENSION" test -s "$file" || return 1
    local caption="$SAVE_NAME.$SAVE_EXTENSION - Trellwick 2.0 "
    wait_until 5 window_named "$MAIN_WINDOW" "$caption"
    check "the caption becomes '$caption' (seen: '$(xdotool getwindowname "$MAIN_WINDOW")')" \
        window_named "$MAIN_WINDOW" "$caption"

    local magic format
    magic="$(head -c 2 "$file")"
    format="$(identify -format '%m %wx%h' "$file" 2>&1)"
    check "its content is a Windows bitmap: it begins with BM (seen: '$magic')" test "$magic" == BM
    # BMP, BMP2 or BMP3 by the header's version.
    check "ImageMagick reads a BMP of the whole drawing area, ${CLIENT_WIDTH}x$CLIENT_HEIGHT (seen: $format)" \
        grep -Eqx "BMP[23]? ${CLIENT_WIDTH}x$CLIENT_HEIGHT" <<<"$format"

    local saved shot
    saved="$E2E_OUT/saved.png"
    convert "$file" "png:$saved" || { fail_check "the saved file converts to PNG"; return 1; }
    expect_wire "$saved" "in the saved file"
    expect_resistor "$saved" "in the saved file"
    expect_region "$saved" 0 0 "$CLIENT_WIDTH" "$CLIENT_HEIGHT" "$WHITE" \
        "the saved file is white outside the wire and the resistor (no marker, no controls)" \
        "${DRAWING_BOX[@]}"
    shot="$(screenshot_until "$MAIN_WINDOW" saved-window 5 resistor_shown without)" ||
        fail_check "within 5 s after saving the screen shows the drawing with the marker hidden"
    shot="$(drawing_area "$shot" saved-screen)"
    expect_same "$(crop "$saved" "${UNCOVERED[@]}" saved-uncovered)" \
        "$(crop "$shot" "${UNCOVERED[@]}" saved-screen-uncovered)" \
        "the saved file matches the screen pixel for pixel where no control covers it"
}

SCENARIOS=(startup_window startup_surface wire_by_arrow_keys resistor_by_letter_key save_through_dialog)

# --- Texts shown whole, on a desktop with a window manager --------------------------------------
# A second run of the program on a display of its own with openbox, so that the window manager
# draws the titles and nothing here changes the state the other scenarios work on: a symbol
# confirmation with its whole title, the erase banner, the value dialog with white option buttons
# and the output window.

DESKTOP_NUMBER=""
DESKTOP_XVFB_PID=""
DESKTOP_WM_PID=""

# Starts Xvfb on a free display and openbox on it, the display's number in DESKTOP_NUMBER. A few
# numbers picked at random are tried, since other X servers may run on the machine. Not to be
# run in a subshell: stop_desktop needs the process ids.
start_desktop() {
    local number
    for _ in 1 2 3 4 5; do
        number=$((50 + RANDOM % 50))
        [[ -e "/tmp/.X$number-lock" ]] && continue
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_OUT/desktop-xvfb.log" 2>&1 &
        DESKTOP_XVFB_PID=$!
        if wait_until 10 display_answers "$number" && kill -0 "$DESKTOP_XVFB_PID" 2>/dev/null; then
            DISPLAY=":$number" openbox >"$E2E_OUT/desktop-openbox.log" 2>&1 &
            DESKTOP_WM_PID=$!
            DESKTOP_NUMBER="$number"
            wait_until 10 window_manager_runs "$number"
            return
        fi
        stop_desktop
    done
    return 1
}

# display_answers NUMBER: whether an X server answers on that display.
display_answers() { DISPLAY=":$1" xdpyinfo >/dev/null 2>&1; }

# window_manager_runs NUMBER: whether a window manager has named itself on that display's root.
window_manager_runs() {
    DISPLAY=":$1" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

stop_desktop() {
    local pid
    for pid in "$DESKTOP_WM_PID" "$DESKTOP_XVFB_PID"; do
        [[ -n "$pid" ]] || continue
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    DESKTOP_WM_PID="" DESKTOP_XVFB_PID="" DESKTOP_NUMBER=""
}

# frame_of ID: the window manager's frame around the window: "LEFT TOP WIDTH HEIGHT" on the screen.
frame_of() {
    local frame
    frame="$(xwininfo -tree -id "$1" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
    xwininfo -id "$frame" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# click_in ID X Y: a left click at that point of the window.
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# The confirmation's title as openbox draws it: white letters on the title bar, between the
# window's icon and its buttons. A title cut to fit ("This draw...OT GATE") is narrower than the
# whole title set in openbox's face (bold sans, 8 pt).
confirmation_title_whole() {
    local main="$1" canvas_top="$2" title="This draws an AND GATE" box shot l t w h
    # The tool box's AND gate image (Image1), 120 twips into the box and 3420 down.
    click_in "$main" 30 $((canvas_top + 37 + 248))
    box="$(wait_window 'GATE' "$title" 5)" ||
        { fail_check "the AND gate image asks '$title'"; return 1; }
    sleep 0.5
    read -r l t w h <<<"$(frame_of "$box")"
    shot="$E2E_OUT/desktop-confirmation.png"
    import -silent -window root "png:$shot.root.png"
    convert "$shot.root.png" -crop "${w}x${h}+$l+$t" +repage "png:$shot"
    rm -f "$shot.root.png"
    local client_top title_height ink full
    client_top="$(xwininfo -id "$box" | awk '/Absolute upper-left Y/ { print $NF }')"
    title_height=$((client_top - t))
    # Past the icon (24 px) and short of the three buttons (70 px).
    read -r -a ink <<<"$(box_where "$shot" 24 0 $((w - 94)) "$title_height" 'r >= 240 && g >= 240 && b >= 240')"
    full="$(convert -density 96 -font DejaVu-Sans-Bold -pointsize 8 label:"$title" -trim -format %w info:)"
    check "the confirmation's title bar shows the whole title ($((ink[2] - ink[0] + 1)) px of white letters, the whole title $full px; see $(basename "$shot"))" \
        test "${#ink[@]}" -eq 4 -a $((ink[2] - ink[0] + 1)) -ge $((full * 95 / 100))
    press_keys "$box" Escape
    wait_until 5 window_gone "$box"
    check "Escape answers the confirmation" window_gone "$box"
}

# Label27 at (1320, 7320) twips, 4515 x 195: x 88-388 and y 488-500 of the drawing area.
erase_banner_whole() {
    local main="$1" canvas_top="$2" shot ink
    # The tool bar's "Eraser", its seventh button, 60 px each.
    click_in "$main" 390 $((canvas_top + 15))
    sleep 0.5
    shot="$(screenshot "$main" desktop-erase-banner)"
    read -r -a ink <<<"$(box_where "$shot" 80 $((canvas_top + 484)) 330 20 "$IS_INK")"
    # A text cut by the label runs into its edge; a whole one ends a letter's width before it.
    check "the erase banner's text stands inside its label, clear of its right edge (x ${ink[0]:-none}-${ink[2]:-none})" \
        test "${#ink[@]}" -eq 4 -a "${ink[0]:-0}" -ge 88 -a "${ink[2]:-999}" -le 380
    check "the banner's text runs across most of the label: it is all there" \
        test $((${ink[2]:-0} - ${ink[0]:-0})) -ge 260
    click_in "$main" 390 $((canvas_top + 15))
}

# The supply frame at (3600, 4200) twips with "&Current" at (4080, 5040) and "&Voltage" at
# (5400, 5040), each 1095 x 255: on white, no grey patch of the toolkit's button face (EFEFEF).
value_dialog_white() {
    local main="$1" canvas_top="$2" shot grey white
    # The tool box's S image (Image18), then "&Voltage".
    click_in "$main" 30 $((canvas_top + 37 + 168))
    sleep 0.3
    click_in "$main" 385 $((canvas_top + 344))
    sleep 0.5
    shot="$(screenshot "$main" desktop-value-dialog)"
    grey=$(($(count_where "$shot" 272 $((canvas_top + 336)) 161 17 'r == 239 && g == 239 && b == 239') +
        $(count_where "$shot" 241 $((canvas_top + 281)) 222 50 'r == 239 && g == 239 && b == 239')))
    white="$(count_where "$shot" 272 $((canvas_top + 336)) 161 17 'r == 255 && g == 255 && b == 255')"
    # A patch would be hundreds of pixels; the round boxes' edges have a few of that grey.
    check "the option buttons and the frame's top show no grey patch ($grey grey pixels)" \
        test "$grey" -le 20
    check "the option buttons stand on white ($white of their 2737 pixels)" test "$white" -ge 1500
    # "Cancel" (Command8), 1920 and 1800 twips into the frame.
    click_in "$main" 400 $((canvas_top + 412))
}

output_window_shown() {
    local main="$1" canvas_top="$2" output shot
    # The tool bar's "Output", its fifth button.
    click_in "$main" 270 $((canvas_top + 15))
    output="$(wait_window '^Output$' Output 5)" ||
        { fail_check "the tool bar's Output button shows the output window"; return 1; }
    sleep 0.5
    shot="$(screenshot "$output" desktop-output)"
    local ink
    read -r -a ink <<<"$(box_where "$shot" 0 20 357 266 "$IS_INK")"
    check "the output window shows its rows ($(basename "$shot"))" test "${#ink[@]}" -eq 4
}

# desktop_checks: the checks above against a second run of the program, on the display that
# DISPLAY names.
desktop_checks() {
    QT_QPA_PLATFORM=xcb LC_ALL=C "$BINARY" >"$E2E_OUT/desktop-app.log" 2>&1 &
    APP_PID=$!
    local main help height canvas_top status=0
    if main="$(wait_window 'Trellwick 2\.0' "$MAIN_TITLE")"; then
        pass "the main window shows under openbox"
        # The help window opens by itself; its "&Close" (960, 5040 twips into its frame).
        help="$(wait_window '^Help$' Help 5)" && click_in "$help" 104 356
        read -r _ height <<<"$(window_size "$main")"
        canvas_top=$((height - CLIENT_HEIGHT))
        confirmation_title_whole "$main" "$canvas_top"
        erase_banner_whole "$main" "$canvas_top"
        value_dialog_white "$main" "$canvas_top"
        output_window_shown "$main" "$canvas_top"
    else
        fail_check "the main window shows under openbox"
        status=1
    fi
    stop_app
    return "$status"
}

texts_whole_on_a_desktop() {
    local main_app="$APP_PID" status
    start_desktop || { fail_check "Xvfb and openbox start"; stop_desktop; return 1; }
    pass "openbox runs on display :$DESKTOP_NUMBER"
    # Should the run end meanwhile, both programs and the desktop go.
    trap 'stop_app; APP_PID="$main_app"; stop_app; stop_desktop' EXIT
    DISPLAY=":$DESKTOP_NUMBER" desktop_checks
    status=$?
    APP_PID="$main_app"
    stop_desktop
    trap stop_app EXIT
    return "$status"
}

SCENARIOS+=(texts_whole_on_a_desktop)

# --- Start-up under a window manager: the keyboard stays with the drawing -------------------
# A program of its own, started as a user starts it on a desktop of its own (openbox looks
# after the windows): the help window opens by itself without taking the keyboard, so the first Right
# keys draw a wire and Return leaves the help window open; Ctrl+N and the close box ask the save
# question only once something has changed.
has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }

# The save question's id, nothing while it is not on the screen.
save_question() { xdotool search --onlyvisible --name '^Trellwick 2\.0$' 2>/dev/null | head -n 1; }

save_question_shown() { [[ -n "$(save_question)" ]]; }
no_save_question() { ! save_question_shown; }
window_shown() { ! window_gone "$1"; }
app_ended() { ! app_running; }

# asks_save_question WHAT KEY: the key brings up the save question; Escape cancels it.
asks_save_question() {
    xdotool key "$2"
    wait_until 5 save_question_shown
    check "$1 asks the save question" save_question_shown || return 1
    xdotool key Escape
    wait_until 5 no_save_question
    check "Escape cancels it" no_save_question
}

# asks_nothing WHAT KEY: the key brings up no save question within a second.
asks_nothing() {
    xdotool key "$2"
    sleep 1
    check "$1 asks nothing" no_save_question
}

wire_along_row() { [[ "$(region_colours "$1" 106 $((CANVAS_TOP + 99)) 67 2)" == "$BLACK" ]]; }

keyboard_at_startup_steps() {
    start_app "$BINARY"
    local main help shot
    main="$(wait_window 'Trellwick 2\.0' "$MAIN_TITLE")" ||
        { fail_check "the main window shows under openbox"; return 1; }
    help="$(wait_window '^Help$' Help 5)" ||
        { fail_check "the help window opens by itself after start-up"; return 1; }
    pass "the help window opens by itself after start-up"
    wait_until 3 has_focus "$main"
    check "the keyboard stays with the main window" has_focus "$main" || return 1

    asks_nothing "Ctrl+N on a fresh drawing" ctrl+n
    # Typed wherever the keyboard is, as a user types: nothing focuses the window first.
    # shellcheck disable=SC2046 # one key name a word
    xdotool key --delay 30 $(repeat_key 20 Right) Return
    shot="$(screenshot_until "$main" startup-keys 5 wire_along_row)"
    check "the first Right keys draw the wire along rows 99-100 from x 106 to 172" \
        wire_along_row "$shot"
    check "Return leaves the help window open" window_shown "$help"

    asks_save_question "Ctrl+N after the arrow keys" ctrl+n || return 1
    # openbox closes the active window on Alt+F4, as its close box does.
    asks_save_question "the close box after the arrow keys" alt+F4 || return 1
    check "the program goes on after the cancelled question" app_running || return 1
    xdotool key ctrl+n
    wait_until 5 save_question_shown
    xdotool key alt+n
    wait_until 5 no_save_question
    wait_until 3 has_focus "$main"
    asks_nothing "the close box on the new drawing" alt+F4
    wait_until 5 app_ended
    check "the close box ends the program" app_ended
}

keyboard_at_startup() {
    stop_app
    start_desktop || { fail_check "Xvfb and openbox start"; stop_desktop; return 1; }
    trap 'stop_app; stop_desktop' EXIT
    DISPLAY=":$DESKTOP_NUMBER" keyboard_at_startup_steps
    local status=$?
    stop_app
    stop_desktop
    trap stop_app EXIT
    return "$status"
}
SCENARIOS+=(keyboard_at_startup)

[[ -n "${DISPLAY:-}" ]] || {
    echo "e2e.sh needs an X display; run it under xvfb-run" >&2
    exit 2
}
mkdir -p "$E2E_OUT"
rm -f "$E2E_OUT"/*.png "$E2E_OUT"/*."$SAVE_EXTENSION"
start_app "$BINARY"
trap stop_app EXIT
run_scenarios e2e "${SCENARIOS[@]}"

# shellcheck shell=bash
# Helpers of the end-to-end run: start the program, find its windows, take screenshots and
# check their pixels. Sourced by e2e.sh, which sets E2E_OUT (where screenshots and the
# program's output go).

APP_PID=""
FAILURES=0

# --- reporting ---------------------------------------------------------------------------

pass() { printf '  ok: %s\n' "$*"; }
# Counts a failed check and returns non-zero, so that a caller can stop where going on
# makes no sense.
fail_check() {
    printf '  FAIL: %s\n' "$*"
    FAILURES=$((FAILURES + 1))
    return 1
}
# check WHAT COMMAND...: one check whose outcome is the command's status.
check() {
    local what="$1"
    shift
    if "$@"; then pass "$what"; else fail_check "$what"; fi
}

# --- the program ---------------------------------------------------------------------------

# start_app BINARY: starts the program on the display, its output in $E2E_OUT/app.log.
start_app() {
    QT_QPA_PLATFORM=xcb LC_ALL=C "$1" >"$E2E_OUT/app.log" 2>&1 &
    APP_PID=$!
}

stop_app() {
    [[ -n "$APP_PID" ]] || return 0
    kill "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
}

app_running() { [[ -n "$APP_PID" ]] && kill -0 "$APP_PID" 2>/dev/null; }

# --- windows -------------------------------------------------------------------------------

# wait_window PATTERN [TITLE] [SECONDS] [OLD_IDS]: waits for a visible window whose title matches
# the regular expression PATTERN and, when TITLE is given, is exactly TITLE, other than those of
# OLD_IDS (blank-separated, see visible_windows); prints its id.
wait_window() {
    local pattern="$1" title="${2:-}" deadline=$((SECONDS + ${3:-30})) old=" ${4:-} " id name seen=""
    while ((SECONDS < deadline)); do
        if ! app_running; then
            printf 'the program ended before its window showed; see %s/app.log\n' "$E2E_OUT" >&2
            return 1
        fi
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            [[ "$old" != *" $id "* ]] || continue
            name="$(xdotool getwindowname "$id")"
            if [[ -z "$title" || "$name" == "$title" ]]; then
                echo "$id"
                return 0
            fi
            seen="'$name'"
        done
        sleep 0.2
    done
    printf 'no window titled %s showed (%s)\n' "'${title:-$pattern}'" "${seen:-no match at all}" >&2
    return 1
}

# visible_windows: the ids of the windows on the screen now, for wait_window to pass over.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | tr '\n' ' '; }

# focus_window ID: gives the window the keyboard focus. There is no window manager to activate
# it, so it is raised and focused directly.
focus_window() {
    xdotool windowraise "$1" windowfocus --sync "$1" 2>/dev/null
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# press_keys ID KEY...: focuses the window and types the keys (xdotool key names) into it.
press_keys() {
    local id="$1"
    shift
    focus_window "$id" ||
        { fail_check "'$(xdotool getwindowname "$id")' takes the keyboard focus"; return 1; }
    xdotool key --delay 30 "$@"
}

# repeat_key N KEY: prints KEY N times, for press_keys.
repeat_key() {
    local i
    for ((i = 0; i < $1; i++)); do printf '%s ' "$2"; done
}

# wait_until SECONDS COMMAND...: runs the command every tenth of a second until it succeeds or
# the time is up; returns its last status.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# window_gone ID: whether the window has left the screen (closed or hidden).
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# window_named ID TITLE: whether the window's title is exactly TITLE.
window_named() { [[ "$(xdotool getwindowname "$1" 2>/dev/null)" == "$2" ]]; }

# window_size ID: prints "WIDTH HEIGHT" of the window.
window_size() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    echo "$WIDTH $HEIGHT"
}

# --- screenshots and pixels ------------------------------------------------------------------

# screenshot ID NAME: saves the window's picture as $E2E_OUT/NAME.png and prints the path. The
# window is raised first, so that no other window of the program hides part of it.
screenshot() {
    local file="$E2E_OUT/$2.png"
    xdotool windowraise "$1" 2>/dev/null
    import -silent -window "$1" "png:$file"
    echo "$file"
}

# screenshot_until ID NAME SECONDS TEST [ARG...]: takes screenshots of the window until
# `TEST ARG... IMAGE` succeeds on one, or the time is up; prints the path of the last one and
# returns TEST's status on it. For what the program draws a moment after an input.
screenshot_until() {
    local id="$1" name="$2" deadline=$((SECONDS + $3)) shot
    shift 3
    while :; do
        shot="$(screenshot "$id" "$name")"
        if "$@" "$shot"; then
            echo "$shot"
            return 0
        fi
        if ((SECONDS >= deadline)); then
            echo "$shot"
            return 1
        fi
        sleep 0.1
    done
}

# pixels_where IMAGE X Y W H CONDITION: prints "x y" (coordinates of the whole image) of every
# pixel of the rectangle that meets CONDITION, an awk expression over x, y and the colour's
# r, g and b (0 to 255).
pixels_where() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -depth 8 txt:- |
        awk -v ox="$2" -v oy="$3" -F'[,:() ]+' \
            "NR > 1 { x = \$1 + ox; y = \$2 + oy; r = \$3; g = \$4; b = \$5; if ($6) print x, y }"
}

# count_where IMAGE X Y W H CONDITION: how many pixels of the rectangle meet CONDITION.
count_where() { pixels_where "$@" | wc -l; }

# box_where IMAGE X Y W H CONDITION: prints "LEFT TOP RIGHT BOTTOM" (inclusive) around the
# pixels that meet CONDITION, nothing when none does.
box_where() {
    pixels_where "$@" | awk 'NR == 1 { l = r = $1; t = b = $2 }
        { if ($1 < l) l = $1; if ($1 > r) r = $1; if ($2 < t) t = $2; if ($2 > b) b = $2 }
        END { if (NR) print l, t, r, b }'
}

# expect_box IMAGE X Y W H CONDITION WHAT LEFT TOP RIGHT BOTTOM: the pixels of the rectangle
# that meet CONDITION fill a box with those edges (inclusive, coordinates of the whole image).
# An edge is a number, met give or take a pixel, or a range LOW..HIGH.
expect_box() {
    local edges=("${@:8:4}") seen i low high
    local what="$7 (left ${edges[0]}, top ${edges[1]}, right ${edges[2]}, bottom ${edges[3]})"
    read -r -a seen <<<"$(box_where "$1" "$2" "$3" "$4" "$5" "$6")"
    if ((${#seen[@]} != 4)); then
        fail_check "$what: found nowhere in x $2-$(($2 + $4 - 1)), y $3-$(($3 + $5 - 1))"
        return
    fi
    for i in 0 1 2 3; do
        if [[ "${edges[i]}" == *..* ]]; then
            low="${edges[i]%..*}" high="${edges[i]#*..}"
        else
            low=$((edges[i] - 1)) high=$((edges[i] + 1))
        fi
        if ((seen[i] < low || seen[i] > high)); then
            fail_check "$what: found left ${seen[0]}, top ${seen[1]}, right ${seen[2]}, bottom ${seen[3]}"
            return
        fi
    done
    pass "$what"
}

# pixels_differing IMAGE IMAGE: how many pixels of the two differ.
pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1; }

# same_picture IMAGE IMAGE: whether the two are alike pixel for pixel.
same_picture() { [[ "$(pixels_differing "$1" "$2")" == 0 ]]; }

# expect_same IMAGE IMAGE WHAT: the two are alike pixel for pixel.
expect_same() {
    if same_picture "$1" "$2"; then
        pass "$3"
    else
        fail_check "$3: $(pixels_differing "$1" "$2") pixels differ between $(basename "$1")" \
            "and $(basename "$2")"
    fi
}

# mostly_light IMAGE: whether most of the picture is light, as a window's face is once it has
# been painted (before that it may be black).
mostly_light() {
    [[ "$(convert "$1" -alpha off -colorspace gray -threshold 75% -format '%[fx:mean > 0.5]' info:)" == 1 ]]
}

# region_colours IMAGE X Y W H: prints the distinct colours (RRGGBB) of the rectangle.
region_colours() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -depth 8 -format %c histogram:info:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}

# crop IMAGE X Y W H NAME: saves that rectangle of the image as $E2E_OUT/NAME.png and prints
# the path.
crop() {
    local file="$E2E_OUT/$6.png"
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage "png:$file"
    echo "$file"
}

# expect_region IMAGE X Y W H RRGGBB WHAT [SKIP_X SKIP_Y SKIP_W SKIP_H]: every pixel of the
# rectangle has that colour, apart from those of the second rectangle when one is given.
expect_region() {
    local image="$1" colours
    if (($# > 7)); then
        image="$(mktemp --suffix=.png)"
        convert "$1" -fill "#$6" -draw "rectangle $8,$9 $(($8 + ${10} - 1)),$(($9 + ${11} - 1))" \
            "png:$image"
    fi
    colours="$(region_colours "$image" "$2" "$3" "$4" "$5" | tr '\n' ' ')"
    [[ "$image" == "$1" ]] || rm -f "$image"
    if [[ "$colours" == "$6 " ]]; then
        pass "$7"
    else
        fail_check "$7 (colours found: $colours)"
    fi
}

# --- scenarios -----------------------------------------------------------------------------

# run_scenarios LABEL SCENARIO...: runs each scenario function in turn until one fails (the
# rest are skipped, since each builds on the state the earlier ones left), then prints
# "LABEL: N passed, N failed" and returns whether all passed.
run_scenarios() {
    local label="$1" scenario before passed=0 failed=0 skipped=0
    shift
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
    printf '%s: %d passed, %d failed%s\n' "$label" "$passed" "$failed" "$extra"
    ((failed == 0))
}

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

# wait_window PATTERN [TITLE] [SECONDS]: waits for a visible window whose title matches the
# regular expression PATTERN and, when TITLE is given, is exactly TITLE; prints its id.
wait_window() {
    local pattern="$1" title="${2:-}" deadline=$((SECONDS + ${3:-30})) id name seen=""
    while ((SECONDS < deadline)); do
        if ! app_running; then
            printf 'the program ended before its window showed; see %s/app.log\n' "$E2E_OUT" >&2
            return 1
        fi
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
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

# window_size ID: prints "WIDTH HEIGHT" of the window.
window_size() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    echo "$WIDTH $HEIGHT"
}

# --- screenshots and pixels ------------------------------------------------------------------

# screenshot ID NAME: saves the window's picture as $E2E_OUT/NAME.png and prints the path.
screenshot() {
    local file="$E2E_OUT/$2.png"
    import -silent -window "$1" "png:$file"
    echo "$file"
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

# region_colours IMAGE X Y W H: prints the distinct colours (RRGGBB) of the rectangle.
region_colours() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -depth 8 -format %c histogram:info:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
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

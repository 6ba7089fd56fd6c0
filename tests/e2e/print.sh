#!/usr/bin/env bash
# Printing against a real print queue. Starts a cupsd of its own (its own configuration, spool,
# output folder and socket; a print server of the system's is never touched), adds a PDF queue
# (cups-pdf) as the default and then:
#  - runs the printer's table of queue states (tst_qt_printer): accepting, rejecting, refusing
#    the job, removed, server stopped;
#  - prints from the real program on an X display: File > Print and the output window's
#    "&Print Form" each give a PDF that shows what the window shows; with the queue removed each
#    gives a message at once and changes nothing; with the server stopped the window goes on
#    (the marker blinks) until the message comes.
# Usage: print.sh BINARY PRINTER_TEST OUTPUT_DIR; scripts/test.sh runs it under xvfb-run.
# Starting a print server needs root: without root and without sudo the run is skipped.
set -uo pipefail
# One stream, so that a failure's explanation stands next to it.
exec 2>&1

BINARY="${1:?usage: print.sh BINARY PRINTER_TEST OUTPUT_DIR}"
PRINTER_TEST="${2:?usage: print.sh BINARY PRINTER_TEST OUTPUT_DIR}"
E2E_OUT="${3:?usage: print.sh BINARY PRINTER_TEST OUTPUT_DIR}"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"

AS_ROOT=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "print: skipped: starting a print server of its own needs root or sudo"
        exit 0
    fi
    AS_ROOT=(sudo)
fi

PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# Unique, so that two runs on one machine keep apart: cups-pdf reads its settings for the
# queue from /etc/cups/cups-pdf-QUEUE.conf, the one file this run puts outside its folder.
QUEUE="TrellwickPDF$$"
PDF_SETTINGS="/etc/cups/cups-pdf-$QUEUE.conf"
CUPS_DIR=""
CUPSD_PID=""
PDF_OUT=""
ADD_QUEUE=""

MAIN_TITLE=" New File  - Trellwick 2.0 "
PROGRAM_TITLE="Trellwick 2.0"
# The main window's drawing area and the output window's client height, in pixels.
CLIENT_WIDTH=780
CLIENT_HEIGHT=532
OUTPUT_HEIGHT=247
# Below the tool bar and above the status bar (whose clock may change between two pictures).
BETWEEN_BARS=(0 37 "$CLIENT_WIDTH" 479)
IS_PURPLE='r >= 96 && b >= 96 && g < 64'
IS_DARK='(r + g + b) < 384'
MAIN_WINDOW=""
CANVAS_TOP=0
OUTPUT_WINDOW=""

# --- the print server ------------------------------------------------------------------------

as_root() { "${AS_ROOT[@]}" "$@"; }
server_answers() { lpstat -r >/dev/null 2>&1; }
server_gone() { ! as_root kill -0 "$CUPSD_PID" 2>/dev/null; }

start_print_server() {
    CUPS_DIR="$(mktemp -d /tmp/trellwick-cups.XXXXXX)" || return 1
    chmod 755 "$CUPS_DIR"
    PDF_OUT="$CUPS_DIR/out"
    mkdir -p "$CUPS_DIR"/{conf/ppd,spool/tmp,cache,state,log,pdf-spool,home} "$PDF_OUT"
    # Every client of this run (the program, the tests, lpadmin) talks to this server only,
    # and no one's lpoptions or LPDEST picks another default.
    export CUPS_SERVER="$CUPS_DIR/cups.sock" HOME="$CUPS_DIR/home"
    unset LPDEST PRINTER
    cat >"$CUPS_DIR/conf/cupsd.conf" <<EOF
Listen $CUPS_SERVER
Browsing No
WebInterface No
DefaultAuthType None
LogLevel info
<Location />
  Order deny,allow
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    cat >"$CUPS_DIR/conf/cups-files.conf" <<EOF
ServerRoot $CUPS_DIR/conf
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/spool/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
ErrorLog $CUPS_DIR/log/error_log
AccessLog $CUPS_DIR/log/access_log
PageLog $CUPS_DIR/log/page_log
Printcap $CUPS_DIR/printcap
EOF
    as_root tee "$PDF_SETTINGS" >/dev/null <<EOF
Out $PDF_OUT
AnonDirName $PDF_OUT
Spool $CUPS_DIR/pdf-spool
Log $CUPS_DIR/log
EOF
    as_root /usr/sbin/cupsd -f -c "$CUPS_DIR/conf/cupsd.conf" -s "$CUPS_DIR/conf/cups-files.conf" \
        >"$E2E_OUT/cupsd.log" 2>&1 &
    wait_until 10 server_answers
    check "a print server of its own answers on $CUPS_SERVER" server_answers || return 1
    # The server's own process, also when sudo started it.
    CUPSD_PID="$(cat "$CUPS_DIR/state/cupsd.pid" 2>/dev/null)"
    check "its process is known ($CUPSD_PID)" test -n "$CUPSD_PID" || return 1

    ADD_QUEUE="lpadmin -p $QUEUE -E -v cups-pdf:/$QUEUE -P $PPD 2>>'$E2E_OUT/lpadmin.log' && lpadmin -d $QUEUE"
    sh -c "$ADD_QUEUE"
    check "the PDF queue $QUEUE is the default ($(lpstat -d 2>&1))" \
        grep -q "system default destination: $QUEUE$" <(lpstat -d 2>&1)
}

stop_print_server() {
    stop_app
    if [[ -n "$CUPSD_PID" ]]; then
        as_root kill -CONT "$CUPSD_PID" 2>/dev/null
        as_root kill -TERM "$CUPSD_PID" 2>/dev/null
        wait_until 10 server_gone || as_root kill -KILL "$CUPSD_PID" 2>/dev/null
    fi
    as_root rm -f "$PDF_SETTINGS"
    if [[ -n "$CUPS_DIR" ]]; then
        as_root cp "$CUPS_DIR/log/error_log" "$E2E_OUT/cupsd-error_log" 2>/dev/null
        as_root rm -rf "$CUPS_DIR"
    fi
}

# --- checks ----------------------------------------------------------------------------------

pdf_count() { find "$PDF_OUT" -name '*.pdf' | wc -l; }
pdfs_reach() { (($(pdf_count) >= $1)); }

# wait_pdf COUNT: waits for the COUNTth PDF of the run and prints its path.
wait_pdf() {
    wait_until 30 pdfs_reach "$1" || return 1
    # cups-pdf writes the file in one go once ghostscript is done; give it a moment to close.
    sleep 0.5
    find "$PDF_OUT" -name '*.pdf' -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-
}

# expect_printed PDF PICTURE NAME WHAT: the PDF has one page, and that page shows the picture,
# scaled to fit it: rendered, cut to what is printed and brought to the picture's size, it
# differs from the picture in at most 2 % of the pixels.
expect_printed() {
    local pdf="$1" picture="$2" name="$3" pages size page printed differing total
    pages="$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')"
    check "$4: the PDF has one page (seen: ${pages:-none})" test "$pages" == 1 || return 1
    page="$E2E_OUT/$name-page"
    pdftoppm -r 96 -png -singlefile "$pdf" "$page"
    size="$(identify -format '%wx%h' "$picture")"
    printed="$E2E_OUT/$name-printed.png"
    convert "$page.png" -trim +repage -resize "$size!" "png:$printed"
    differing="$(compare -metric AE -fuzz 30% "$printed" "$picture" null: 2>&1)"
    total=$(($(identify -format '%w * %h' "$picture")))
    check "$4: the printed page shows the window ($differing of $total pixels differ)" \
        test "${differing%%.*}" -le $((total / 50))
}

# The wire drawn below: 20 steps right from (1600, 1500) twips and 10 down, along rows 99-100
# from x 106 to 173 and down columns 172-173 to row 132 of the drawing area.
expect_wire_printed() {
    local dark
    dark="$(count_where "$1" 106 99 68 2 "$IS_DARK")"
    check "the printed wire runs along rows 99-100 ($dark of 136 pixels dark)" test "$dark" -ge 122
    dark="$(count_where "$1" 110 106 55 20 "$IS_DARK")"
    check "the printed page is light beside the wire ($dark dark pixels)" test "$dark" -le 5
}

# The message box that a print ends with, when it fails: a new window with the program's
# title. Prints its id.
wait_message() { wait_window "^$PROGRAM_TITLE\$" "$PROGRAM_TITLE" "$1" "$2"; }

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# main_picture NAME: the main window's drawing area between the bars, with the marker beside
# the wire's end painted over (it blinks).
main_picture() {
    local shot top="${BETWEEN_BARS[1]}"
    shot="$(drawing_area_shot "$1")"
    convert "$shot" -crop "${BETWEEN_BARS[2]}x${BETWEEN_BARS[3]}+${BETWEEN_BARS[0]}+$top" +repage \
        -fill white -draw "rectangle 174 $((100 - top)) 192 $((130 - top))" "png:$shot"
    echo "$shot"
}

drawing_area_shot() {
    local shot
    shot="$(screenshot "$MAIN_WINDOW" "$1-window")"
    crop "$shot" 0 "$CANVAS_TOP" "$CLIENT_WIDTH" "$CLIENT_HEIGHT" "$1"
}

# ask_print: File > Print by its key, and its question answered Yes (the default button).
ask_print() {
    local before question
    before="$(visible_windows)"
    press_keys "$MAIN_WINDOW" ctrl+p || return 1
    question="$(wait_message 5 "$before")" ||
        { fail_check "Ctrl+P asks the print question"; return 1; }
    press_keys "$question" Return || return 1
    wait_until 5 window_gone "$question"
}

# --- scenarios -------------------------------------------------------------------------------

queue_table() {
    local log="$E2E_OUT/printer-table.log"
    TRELLWICK_PRINT_QUEUE="$QUEUE" TRELLWICK_PRINT_OUT="$PDF_OUT" TRELLWICK_CUPSD_PID="$CUPSD_PID" \
        TRELLWICK_PRINT_ADD_QUEUE="$ADD_QUEUE" TRELLWICK_PRINT_AS_ROOT="${AS_ROOT[*]}" \
        QT_QPA_PLATFORM=offscreen LC_ALL=C "$PRINTER_TEST" aRealQueueInEachState >"$log" 2>&1
    local status=$?
    sed -n 's/^QINFO  : QtPrinterTest::aRealQueueInEachState/  figure: /p' "$log"
    check "the printer's table of queue states passes (see $(basename "$log"))" \
        test "$status" -eq 0 || { grep -E 'FAIL|Actual|Expected' "$log"; return 1; }
    # The table removed and added the queue; it must be the default again.
    check "the queue is back as the default" \
        grep -q "system default destination: $QUEUE$" <(lpstat -d 2>&1)
}

# Whether the wire reaches its end, at (172, 132) in the drawing area.
wire_drawn() { [[ "$(region_colours "$(drawing_area_shot wire)" 172 132 2 1)" == 000000 ]]; }

draw_wire() {
    start_app "$BINARY"
    MAIN_WINDOW="$(wait_window 'Trellwick 2\.0' "$MAIN_TITLE")" ||
        { fail_check "main window titled '$MAIN_TITLE' shows"; return 1; }
    local height
    read -r _ height <<<"$(window_size "$MAIN_WINDOW")"
    CANVAS_TOP=$((height - CLIENT_HEIGHT))
    # shellcheck disable=SC2046 # one key name a word
    press_keys "$MAIN_WINDOW" $(repeat_key 20 Right) $(repeat_key 10 Down) || return 1
    wait_until 5 wire_drawn
    check "the wire is drawn" wire_drawn
}

print_main_window() {
    local count started pdf
    count="$(pdf_count)"
    started="$(now_ms)"
    ask_print || return 1
    pdf="$(wait_pdf $((count + 1)))" ||
        { fail_check "File > Print gives a PDF within 30 s"; return 1; }
    pass "File > Print gives a PDF ($(basename "$pdf"), $(($(now_ms) - started)) ms)"
    local shot
    shot="$(drawing_area_shot main-screen)"
    expect_printed "$pdf" "$shot" main "File > Print"
    expect_wire_printed "$E2E_OUT/main-printed.png"
}

print_output_window() {
    local before
    before="$(visible_windows)"
    press_keys "$MAIN_WINDOW" ctrl+u || return 1
    OUTPUT_WINDOW="$(wait_window '^Output$' Output 5 "$before")" ||
        { fail_check "Ctrl+U shows the output window"; return 1; }
    local count started pdf
    count="$(pdf_count)"
    started="$(now_ms)"
    press_keys "$OUTPUT_WINDOW" alt+p || return 1
    pdf="$(wait_pdf $((count + 1)))" ||
        { fail_check "Print Form gives a PDF within 30 s"; return 1; }
    pass "Print Form gives a PDF ($(basename "$pdf"), $(($(now_ms) - started)) ms)"
    local width height shot
    # The window is as wide as its longest value needs.
    read -r width height <<<"$(window_size "$OUTPUT_WINDOW")"
    shot="$(screenshot "$OUTPUT_WINDOW" output-window)"
    shot="$(crop "$shot" 0 $((height - OUTPUT_HEIGHT)) "$width" "$OUTPUT_HEIGHT" output-screen)"
    expect_printed "$pdf" "$shot" output "Print Form"
}

# expect_print_message WHAT ID SECONDS MIN_MS MAX_MS STARTED OLD_IDS: the failed print's message
# box shows between MIN_MS and MAX_MS after STARTED, and Return closes it.
expect_print_message() {
    local box took
    box="$(wait_message "$3" "$7")" || { fail_check "$1: a message box shows"; return 1; }
    took=$(($(now_ms) - $6))
    check "$1: a message box shows after $took ms (between $4 and $5)" \
        test "$took" -ge "$4" -a "$took" -le "$5"
    screenshot "$box" "$2-message" >/dev/null
    press_keys "$box" Return || return 1
    wait_until 5 window_gone "$box"
    check "$1: Return closes the message" window_gone "$box"
}

without_queue() {
    lpadmin -x "$QUEUE"
    local before_picture count before started
    before_picture="$(main_picture removed-before)"
    count="$(pdf_count)"
    before="$(visible_windows)"
    started="$(now_ms)"
    ask_print || return 1
    expect_print_message "File > Print without a queue" removed-main 5 0 2000 "$started" "$before"
    before="$(visible_windows)"
    started="$(now_ms)"
    press_keys "$OUTPUT_WINDOW" alt+p || return 1
    expect_print_message "Print Form without a queue" removed-output 5 0 2000 "$started" "$before"
    sleep 2
    check "without a queue nothing is printed" test "$(pdf_count)" -eq "$count"
    expect_same "$before_picture" "$(main_picture removed-after)" \
        "without a queue the drawing stays as it was"
    check "without a queue the caption stays '$MAIN_TITLE'" window_named "$MAIN_WINDOW" "$MAIN_TITLE"
}

# Whether the window's picture shows the marker beside the wire's end.
marker_shown() { (($(count_where "$1" 176 $((CANVAS_TOP + 105)) 30 35 "$IS_PURPLE") > 0)); }

server_stopped() {
    as_root kill -STOP "$CUPSD_PID"
    local before started shot shown=0 hidden=0 n=0
    before="$(visible_windows)"
    started="$(now_ms)"
    ask_print || { as_root kill -CONT "$CUPSD_PID"; return 1; }
    # While the program waits for the print server, the marker goes on blinking.
    while (($(now_ms) - started < 4000)); do
        shot="$(screenshot "$MAIN_WINDOW" "stopped-$n")"
        if marker_shown "$shot"; then shown=$((shown + 1)); else hidden=$((hidden + 1)); fi
        rm -f "$shot"
        n=$((n + 1))
        sleep 0.1
    done
    check "while the print server is silent the marker blinks ($shown pictures with, $hidden without)" \
        test "$shown" -gt 0 -a "$hidden" -gt 0
    expect_print_message "File > Print with the server stopped" stopped 8 4500 7000 "$started" \
        "$before"
    as_root kill -CONT "$CUPSD_PID"
}

SCENARIOS=(start_print_server queue_table draw_wire print_main_window print_output_window
    without_queue server_stopped)

[[ -n "${DISPLAY:-}" ]] || {
    echo "print.sh needs an X display; run it under xvfb-run" >&2
    exit 2
}
mkdir -p "$E2E_OUT"
rm -f "$E2E_OUT"/*.png
trap stop_print_server EXIT
# So that an interrupted run stops its server too.
trap "exit 1" INT TERM HUP
run_scenarios print "${SCENARIOS[@]}"

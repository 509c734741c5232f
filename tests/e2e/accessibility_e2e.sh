#!/usr/bin/env bash
# End to end: the real shearview binary read over the real accessibility bus, as a screen
# reader reads it. The test starts everything it needs and stops it again: a private D-Bus
# session bus, at-spi2-core's accessibility bus (at-spi-bus-launcher) and registry
# (at-spi2-registryd), a real X server with a window manager, the program, and atspi_reader, a
# client on libatspi that prints the tree of accessible objects and counts announcements.
#
#   accessibility_e2e.sh <shearview binary> <atspi_reader binary> <output folder>
#
# Leaves tree.txt (everything the reader printed), activation.txt (what it heard as the window
# went to the back and came to the front again) and tree-ja.txt (the tree as a user who reads
# Japanese gets it) in the output folder.
set -uo pipefail

binary="$1"
reader="$2"
output="$3"
mkdir -p "$output"
source "$(dirname "${BASH_SOURCE[0]}")/../support/accessibility_session.sh"

start_accessibility_session 1280 1024 || exit 1

# --- The program, with Qt's accessibility bridge on as under a screen reader ---------------
start_program() {  # start_program <environment...>: starts it in a user's language, waits for its window
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    wait_for 20 find_window || { echo "FAILED: no window appeared"; cat "$work/app.log"; exit 1; }
    find_window
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
}
start_program LANG=C.UTF-8

# --- What a screen reader reads: as the window opens, after 75 presses of Right on the first
# slider (which has the focus), after a value set on the second through the bus -------------
"$reader" shearview >"$output/tree.txt" 2>"$work/reader.log" <<EOF
wait 20
listen
settle
tree
listen
run xdotool key --window $window --delay 5 --repeat 75 Right
settle
announcements
tree
listen
set slider 2 -0.5
settle
announcements
tree
EOF
reader_status=$?
cat "$output/tree.txt"
check "the reader read the program over the bus (status $reader_status)" test "$reader_status" -eq 0

# The reader's output, one part per `tree` or `announcements` step.
part() {  # part <n>: the lines the n-th step that printed something printed
    awk -v n="$1" '/^> / { if ($2 == "tree" || $2 == "announcements") k++; next } k == n' "$output/tree.txt"
}
has() {  # has <part> <line>: the part holds the line exactly
    part "$1" | grep -qxF -- "$2"
}
caption='GDI+  TGPMatrix  平行四辺形の描画領域'
x_name='X 成分追加倍率'
y_name='Y 成分追加倍率'
area='parallelogram drawing area'
word='The word KAVRIN is drawn.'
unsheared='Sheared 0.00 across, 0.00 down. Upright. Word drawn.'
leaning='Sheared 0.75 across, 0.00 down. Leans right. Word drawn.'
both='Sheared 0.75 across, minus 0.50 down. Leans right, slopes up. Word drawn.'
centre='The top left corner stays at the centre'

check "the window is a frame named by its caption" has 1 "  frame \"$caption\""
check "which holds one client area, unnamed (as a Windows window holds its client), and it the controls" \
    has 1 '    filler ""'
check "the first slider is named by its label, points at it, reads the factor 0, speaks the picture" \
    has 1 "      slider \"$x_name\" value 0 (-3 .. 3, step 0.01) description \"$unsheared\" labelled-by: label \"$x_name\""
check "the second slider likewise" \
    has 1 "      slider \"$y_name\" value 0 (-3 .. 3, step 0.01) description \"$unsheared\" labelled-by: label \"$y_name\""
check "the first label points at its slider" has 1 "      label \"$x_name\" label-for: slider \"$x_name\""
check "the second label points at its slider" has 1 "      label \"$y_name\" label-for: slider \"$y_name\""
check "the panel is an image, named, described unsheared" \
    has 1 "      image \"$area\" description \"x becomes x plus 0.00 times y, and y becomes y plus 0.00 times x. $centre, the top right corner lands 130 right, the bottom right corner 130 right and 100 down, and the bottom left corner 100 down. $word\""

check "75 presses of Right: 75 value announcements, none naming an object in place of the value" \
    has 2 "slider \"$x_name\" announced property-change:accessible-value 75 times"
check "75 presses of Right: the picture's description once, after the last" \
    has 2 "image \"$area\" announced property-change:accessible-description 1 times"
check "75 presses of Right: the first slider's summary once, after the last" \
    has 2 "slider \"$x_name\" announced property-change:accessible-description 1 times"
check "75 presses of Right: the second slider's summary too" \
    has 2 "slider \"$y_name\" announced property-change:accessible-description 1 times"
check "nothing else was announced" test "$(part 2 | wc -l)" -eq 4
check "the first slider reads 0.75 and speaks the picture's new shear" \
    has 3 "      slider \"$x_name\" value 0.75 (-3 .. 3, step 0.01) description \"$leaning\" labelled-by: label \"$x_name\""
check "the description follows the factor" \
    has 3 "      image \"$area\" description \"x becomes x plus 0.75 times y, and y becomes y plus 0.00 times x. $centre, the top right corner lands 130 right, the bottom right corner 205 right and 100 down, and the bottom left corner 75 right and 100 down. $word\""

check "a value set over the bus: one value announcement" \
    has 4 "slider \"$y_name\" announced property-change:accessible-value 1 times"
check "a value set over the bus: one description announcement" \
    has 4 "image \"$area\" announced property-change:accessible-description 1 times"
check "a value set over the bus: the second slider's summary once" \
    has 4 "slider \"$y_name\" announced property-change:accessible-description 1 times"
check "the second slider reads -0.5 and speaks the picture's new shear" \
    has 5 "      slider \"$y_name\" value -0.5 (-3 .. 3, step 0.01) description \"$both\" labelled-by: label \"$y_name\""
check "the program's handler ran: the description follows the new factor" \
    has 5 "      image \"$area\" description \"x becomes x plus 0.75 times y, and y becomes y minus 0.50 times x. $centre, the top right corner lands 130 right and 65 up, the bottom right corner 205 right and 35 down, and the bottom left corner 75 right and 100 down. $word\""

# --- The window sent to the back and brought to the front again: it is announced inactive,
# then active, once each (Qt lets a focus that comes back at once go unannounced, hence the
# pause; the listener's own wait lets the program hear that someone listens) ----------------
"$reader" shearview >"$output/activation.txt" 2>>"$work/reader.log" <<EOF
wait 20
listen
run sleep 1
run xdotool windowminimize --sync $window
run sleep 1
run xdotool windowactivate --sync $window
settle
announcements
EOF
cat "$output/activation.txt"
activation() {  # activation <line>: the reader printed it
    grep -qxF -- "$1" "$output/activation.txt"
}
check "sent to the back: the window is announced inactive once" \
    activation "frame \"$caption\" announced window:deactivate 1 times"
check "brought to the front: the window is announced active once" \
    activation "frame \"$caption\" announced window:activate 1 times"
check "and nothing else is announced" test "$(grep -c ' announced ' "$output/activation.txt")" -eq 2

# --- The close box still ends the program with status 0 ------------------------------------
close_and_wait
check "closing the window ends the program with status 0 (got $status)" test "$status" -eq 0

# --- A user who reads Japanese (LC_MESSAGES) hears all the program says in Japanese --------
start_program LANG=C.UTF-8 LC_MESSAGES=ja_JP.UTF-8
"$reader" shearview >"$output/tree-ja.txt" 2>>"$work/reader.log" <<EOF
wait 20
settle
tree
EOF
cat "$output/tree-ja.txt"
check "in Japanese: the first slider's summary" grep -qF -- \
    "slider \"$x_name\" value 0 (-3 .. 3, step 0.01) description \"横に0.00、縦に0.00のせん断。傾いていません。文字が描かれています。\"" \
    "$output/tree-ja.txt"
check "in Japanese: the panel's name and description" grep -qF -- \
    "image \"平行四辺形の描画領域\" description \"x は x に y の0.00倍を足した値、y は y に x の0.00倍を足した値になります。左上の角は中心のまま、右上の角は右に130、右下の角は右に130と下に100、左下の角は下に100のところに来ます。KAVRIN の文字が描かれています。\"" \
    "$output/tree-ja.txt"
close_and_wait
check "the Japanese run ends with status 0 (got $status)" test "$status" -eq 0

stop_services
check "every process the test started has ended" all_ended

echo "$passes passed, $failures failed"
((failures == 0))

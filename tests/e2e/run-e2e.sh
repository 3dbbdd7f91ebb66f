#!/usr/bin/env bash
# End-to-end run of the editor under a virtual X server: dismiss the start-up splash, draw
# a square and a circle with the mouse, recognise with the right button, undo with Ctrl+Z,
# recognise again and save; then select the square by a click, drag it, delete it, undo
# twice, redo, zoom in and draw a line, recognise and save again; leave with Ctrl+Q
# answering the unsaved-drawing question, then check the saved drawings, the working log
# and screenshots of each stage. Then start the editor again with a drawing on its command
# line and check that the drawing is on the screen.
# Usage: run-e2e.sh <quila-binary> <work-dir>
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  quila=$(readlink -f "$1")
  work=$2
  rm -rf "$work"
  mkdir -p "$work"
  work=$(readlink -f "$work")
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$(readlink -f "$0")" --inside "$quila" "$work"
fi
quila=$2
work=$3
data=$(cd "$(dirname "$(readlink -f "$0")")/../data" && pwd)
cd "$work"
# The editor's remembered settings and recovery copies stay inside the work directory.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

fail() {
  echo "e2e: FAIL: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  exit 1
}

# Number of pixels of one colour (e.g. 0000FF) inside the main window's drawing area.
count_colour() {
  local shot=$1 colour=$2
  convert "$shot" -crop "${area}" +repage -format %c histogram:info:- |
    awk -v c="#$colour" 'toupper($0) ~ toupper(c) { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}

shot() {
  import -window root "$work/$1.png"
}

# Takes screenshots until the drawing area shows more than min pixels of the colour (or,
# with min 0, none at all); the editor may be slow under load.
expect_colour() {
  local name=$1 colour=$2 min=$3 what=$4 n
  for _ in $(seq 1 40); do
    sleep 0.25
    shot "$name"
    n=$(count_colour "$work/$name.png" "$colour")
    if { [ "$min" -eq 0 ] && [ "$n" -eq 0 ]; } || { [ "$min" -gt 0 ] && [ "$n" -gt "$min" ]; }; then
      return 0
    fi
  done
  fail "$what ($n pixels of #$colour in $name.png)"
}

"$quila" >"$work/quila.out" 2>&1 &
pid=$!

main=$(xdotool search --sync --onlyvisible --name "QUILA: Sketch Editor" | head -n 1) ||
  fail "the main window did not appear"
# The splash shows itself about half a second after start; OK is its default button.
about=$(xdotool search --sync --onlyvisible --name "^About$" | head -n 1) || fail "no about box"
# The captions on screen are the windows' own, with nothing appended: the drawing's name
# (none yet), unmodified, then the program.
for w in "$main:Senza nome - QUILA: Sketch Editor" "$about:About"; do
  name=$(xdotool getwindowname "${w%%:*}")
  [ "$name" = "${w#*:}" ] || fail "a window is captioned \"$name\""
done
sleep 0.3
shot splash
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name "^About$" >/dev/null 2>&1 && fail "the about box stayed open"

eval "$(xdotool getwindowgeometry --shell "$main")"
wx=$X
wy=$Y
echo "e2e: main window at $wx,$wy size ${WIDTH}x$HEIGHT"
# The drawing surface lies below the menu and the tool bar.
area="$((WIDTH - 20))x$((HEIGHT - 160))+$((wx + 10))+$((wy + 100))"

drag() {  # x0 y0 then pairs of points, relative to the window
  xdotool mousemove $((wx + $1)) $((wy + $2)) mousedown 1
  shift 2
  while [ $# -ge 2 ]; do
    xdotool mousemove $((wx + $1)) $((wy + $2))
    sleep 0.005
    shift 2
  done
  xdotool mouseup 1
}

# A square of side 160 drawn clockwise from its top left corner.
square=()
for d in $(seq 0 8 160); do square+=($((150 + d)) 200); done
for d in $(seq 0 8 160); do square+=(310 $((200 + d))); done
for d in $(seq 0 8 160); do square+=($((310 - d)) 360); done
for d in $(seq 0 8 164); do square+=(150 $((360 - d))); done
drag "${square[@]}"

# A circle of radius 80 around (600, 300).
circle=()
for a in $(seq 0 8 368); do
  circle+=($(awk -v a="$a" 'BEGIN { r = a * 3.14159265 / 180; printf "%d %d", 600 + 80 * cos(r), 300 + 80 * sin(r) }'))
done
drag "${circle[@]}"

# The screen: strokes in black while drawn, elements in blue after recognition, the strokes
# back in green after the undo, elements again at the end.
blue=0000FF
green=008000
black=000000
expect_colour drawn $black 400 "no strokes drawn live"
xdotool mousemove $((wx + 450)) $((wy + 500)) click 3
expect_colour recognised $blue 400 "no elements after recognition"
expect_colour recognised $green 0 "strokes left after recognition"
xdotool key ctrl+z
expect_colour undone $green 400 "no strokes after the undo"
expect_colour undone $blue 0 "elements left after the undo"
xdotool mousemove $((wx + 450)) $((wy + 520)) click 3
expect_colour again $blue 400 "no elements after recognising again"

# Saved under a name: the file dialog takes the whole path typed into it.
xdotool key ctrl+shift+s
xdotool search --sync --onlyvisible --name "Save|Salva" >/dev/null || fail "no save dialog"
sleep 0.5
xdotool type --delay 20 "$work/disegno.QSK"
xdotool key Return
for _ in $(seq 1 40); do [ -s disegno.QSK ] && break; sleep 0.25; done
[ -s disegno.QSK ] || fail "the drawing was not saved"
cp disegno.QSK prima.QSK
# The keyboard back on the main window once the dialog has gone.
for _ in $(seq 1 40); do
  xdotool search --onlyvisible --name "Save|Salva" >/dev/null 2>&1 || break
  sleep 0.25
done
xdotool windowfocus "$main" 2>/dev/null || true
sleep 0.3

# The selection tool (S); a click on the square's top side selects it, in orange.
orange=FF8000
xdotool key s
sleep 0.3
xdotool mousemove $((wx + 230)) $((wy + 200)) click 1
expect_colour selected $orange 100 "the square is not shown selected"
# Dragged by (40, 30), deleted, the two undone, the move redone.
drag 230 200 240 207 255 218 270 230
sleep 0.3
xdotool key Delete
expect_colour deleted $orange 0 "the square is still there after Delete"
xdotool key ctrl+z
sleep 0.3
xdotool key ctrl+z
expect_colour undone-twice $orange 100 "the square did not come back"
xdotool key ctrl+y
sleep 0.5
# Zoomed in, a line drawn with the pencil holds drawing pixels: 300 screen pixels at 150%
# are 200 drawing pixels.
xdotool key Escape
xdotool key ctrl+equal
sleep 0.3
# The pencil again (P).
xdotool key p
sleep 0.3
line=()
for d in $(seq 0 10 300); do line+=($((100 + d)) 450); done
drag "${line[@]}"
xdotool mousemove $((wx + 450)) $((wy + 540)) click 3
sleep 0.5
xdotool key ctrl+s
sleep 1
shot edited
# An unsaved stroke, so that leaving asks.
drag 600 500 620 505 640 510 660 515

xdotool key ctrl+q
xdotool search --sync --onlyvisible --name "^richiesta di conferma$" >/dev/null ||
  fail "no question about the unsaved drawing"
shot question
xdotool key alt+s
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the editor did not end"
wait "$pid" || fail "the editor ended with status $?"
pid=

# The log: "Start", the two strokes of the second recognition (the undo cut the first
# recognition's) and the line of the third, one "End"; the undo extract holds the two
# strokes between Start and End.
tr -d '\r' <temporaneo.tmp >log.txt
[ "$(head -n 1 log.txt)" = "Start" ] || fail "the log does not begin with Start"
[ "$(tail -n 1 log.txt)" = "End" ] || fail "the log does not end with End"
[ "$(grep -c '^End$' log.txt)" = 1 ] || fail "the log has more than one End"
[ "$(grep -c 'Pen Up$' log.txt)" = 3 ] || fail "the log does not hold three strokes"
[ "$(wc -l <log.txt)" = 5 ] || fail "the log has $(wc -l <log.txt) lines"
tr -d '\r' <Annulla.tmp >annulla.txt
[ "$(grep -c 'Pen Up$' annulla.txt)" = 2 ] || fail "the undo extract does not hold two strokes"

# The drawings: the square moved by (40, 30) between the two saves, the circle where it
# was, and a line of 200 drawing pixels drawn at 150%.
tr -d '\r' <prima.QSK >prima.txt
tr -d '\r' <disegno.QSK >dopo.txt
first_point() {  # the first (x,y) of the statement lines that match
  grep -E "$1" "$2" | grep -v -E "$3" | head -n 1 | grep -o -E '\(-?[0-9]+,-?[0-9]+\)' | head -n 1 | tr -d '()'
}
square_before=$(first_point '^ +' prima.txt 'Curva|Linea')
square_after=$(first_point '^ +' dopo.txt 'Curva|Linea')
[ -n "$square_before" ] && [ -n "$square_after" ] || fail "no square in the saved drawings"
bx=${square_before%,*} by=${square_before#*,} ax=${square_after%,*} ay=${square_after#*,}
[ $((ax - bx)) -eq 40 ] && [ $((ay - by)) -eq 30 ] ||
  fail "the square moved from $square_before to $square_after, not by (40,30)"
[ "$(grep -c 'Curva' dopo.txt)" = 1 ] || fail "the circle is not in the drawing"
[ "$(grep 'Curva' prima.txt)" = "$(grep 'Curva' dopo.txt)" ] || fail "the circle moved"
numbers=$(grep -E '^ +Linea' dopo.txt | head -n 1 | grep -o -E '\-?[0-9]+' | head -n 4 | tr '\n' ' ')
read -r x1 y1 x2 y2 <<<"$numbers"
[ -n "${x2:-}" ] || fail "no line drawn at 150%"
length=$(( x2 > x1 ? x2 - x1 : x1 - x2 ))
[ "$length" -ge 196 ] && [ "$length" -le 204 ] || fail "the line at 150% is $length pixels long"
[ $(( y2 > y1 ? y2 - y1 : y1 - y2 )) -le 2 ] || fail "the line at 150% is not level"

# A clean end leaves no recovery copy behind.
[ -z "$(find "$XDG_DATA_HOME" -name 'recupero-*.QSK' 2>/dev/null)" ] || fail "a recovery copy was left"

# ---- a drawing given on the command line
mkdir -p "$work/apri"
cp "$data/esempio.QSK" "$work/apri/esempio.QSK"
(cd "$work/apri" && exec "$quila" esempio.QSK) >"$work/quila-apri.out" 2>&1 &
pid=$!
main=$(xdotool search --sync --onlyvisible --name "QUILA: Sketch Editor" | head -n 1) ||
  fail "the main window did not appear with a file"
about=$(xdotool search --sync --onlyvisible --name "^About$" | head -n 1) || fail "no about box"
sleep 0.3
xdotool key Return
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
area="$((WIDTH - 20))x$((HEIGHT - 160))+$((X + 10))+$((Y + 100))"
# The elements of the drawing's one plane, in the blue of the current plane.
expect_colour opened $blue 400 "the drawing given on the command line is not on the screen"
xdotool key ctrl+q
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the editor with a file did not end"
wait "$pid" || fail "the editor with a file ended with status $?"
pid=
[ -f "$XDG_CONFIG_HOME/Quila/Quila Sketch Editor.ini" ] || fail "no settings were remembered"
grep -q 'esempio.QSK' "$XDG_CONFIG_HOME/Quila/Quila Sketch Editor.ini" ||
  fail "the opened drawing is not among the recent files"

# ---- a crash, and the recovery copy offered at the next start
# A point file of 1,001 strokes: recognising them writes a recovery copy first.
mkdir -p "$work/crash"
awk 'BEGIN { print "Start"
  for (i = 0; i < 1001; i++) {
    y = 120 + (i % 50) * 6; x = 100 + int(i / 50) * 30
    printf "(%d,%d)-(%d,%d)-(%d,%d)-(%d,%d)-(%d,%d)-Pen Up\n", x, y, x + 5, y, x + 10, y, x + 15, y, x + 20, y
  }
  print "End" }' >"$work/crash/molti.PTI"
(cd "$work/crash" && exec "$quila" molti.PTI) >"$work/quila-crash.out" 2>&1 &
pid=$!
main=$(xdotool search --sync --onlyvisible --name "QUILA: Sketch Editor" | head -n 1) ||
  fail "the main window did not appear with the point file"
xdotool search --sync --onlyvisible --name "^About$" >/dev/null || fail "no about box"
sleep 0.3
xdotool key Return
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
wx=$X
wy=$Y
area="$((WIDTH - 20))x$((HEIGHT - 160))+$((wx + 10))+$((wy + 100))"
expect_colour imported $green 400 "the imported strokes are not on the screen"
xdotool mousemove $((wx + 900)) $((wy + 600)) click 3
copia=
for _ in $(seq 1 100); do
  copia=$(find "$XDG_DATA_HOME" -name 'recupero-*.QSK' 2>/dev/null | head -n 1)
  [ -n "$copia" ] && break
  sleep 0.1
done
[ -n "$copia" ] || fail "no recovery copy before a recognition of 1,001 strokes"
grep -q 'Start' "$copia" || fail "the recovery copy is no drawing"
sleep 0.5
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
[ -f "$copia" ] || fail "the crash took the recovery copy away"

(cd "$work/crash" && exec "$quila") >"$work/quila-dopo.out" 2>&1 &
pid=$!
domanda=$(xdotool search --sync --onlyvisible --name "^Copia di recupero$" | head -n 1) ||
  fail "the recovery copy is not offered after the crash"
shot recovery
xdotool key Return  # "Ripristina" is the default
xdotool search --sync --onlyvisible --name "^About$" >/dev/null || fail "no about box after the question"
sleep 0.3
xdotool key Return
sleep 0.5
main=$(xdotool search --onlyvisible --name "QUILA: Sketch Editor" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$main")"
area="$((WIDTH - 20))x$((HEIGHT - 160))+$((X + 10))+$((Y + 100))"
expect_colour restored $green 400 "the restored strokes are not on the screen"
[ -f "$copia" ] && fail "the restored copy was not removed"
xdotool key ctrl+q
xdotool search --sync --onlyvisible --name "^richiesta di conferma$" >/dev/null ||
  fail "no question about the restored, unsaved drawing"
xdotool key alt+s
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the editor after the crash did not end"
wait "$pid" || fail "the editor after the crash ended with status $?"
pid=
[ -z "$(find "$XDG_DATA_HOME" -name 'recupero-*.QSK' 2>/dev/null)" ] ||
  fail "a recovery copy was left after the clean end"

echo "e2e: 3 passed, 0 failed"

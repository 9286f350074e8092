# Works the host's window with a real pointer and real keys. The host's output is expected in $work/log.
# Every check waits for its condition. A failure leaves a picture of the screen in build/e2e-failure.png.

# eventually COMMAND...: succeeds as soon as the command does, or ends the run.
eventually() {
    local deadline=$((SECONDS + 180))
    until "$@"; do
        if [ $SECONDS -ge $deadline ]; then
            import -window root "$root/build/e2e-failure.png"
            cat "$work/log" >&2
            die "line ${BASH_LINENO[-2]}: this never held: $*"
        fi
        sleep 0.05
    done
}

not() { ! "$@"; }
find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | sort -n | tail -n 1 | grep .; }
has_window() { find_window "$1" >/dev/null; }

# Positions are in pixels of the editor, which lies below the host's transport bar.
bar=32
hover() { xdotool mousemove --window "$window" "$1" $(($2 + bar)); }
click() { hover "$1" "$2" && xdotool click 1; }
drag() { hover "$1" "$2" && xdotool mousedown 1 mousemove_relative -- "$3" "$4" mouseup 1; }

# look X Y WIDTH HEIGHT: a fingerprint of what that part of the editor shows.
look() { import -silent -window "$window" -crop "$3x$4+$1+$(($2 + bar))" -depth 8 rgb:- | cksum; }
shows() { [ "$(look "${@:2}")" = "$1" ]; }
is_still() { local before && before=$(look "$@") && sleep 0.3 && shows "$before" "$@"; }
is_drawn() { [ "$(import -silent -window "$window" -crop "784x300+0+$bar" -format %k info:)" -gt 16 ]; }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1x$(($2 + bar))\$"; }

# heard LINE...: the host has recorded these gestures since the last call.
lines_heard=0
was_logged() { tail -n +$((lines_heard + 1)) "$work/log" | tr -d '\r' | grep -qxF "$1"; }
heard() {
    local line
    for line in "$@"; do eventually was_logged "$line"; done
    lines_heard=$(wc -l <"$work/log")
}

# choose ROW...: opens the menu, and goes down to that row in it and in each submenu.
choose() {
    local row keys=(Down) enter=()
    for row in "$@"; do
        keys+=("${enter[@]}")
        for ((; row > 1; --row)); do keys+=(Down); done
        enter=(Right)
    done
    click 767 13
    eventually has_window menu
    xdotool key "${keys[@]}" Return
    eventually not has_window menu
}

# The host makes its window anew as it sets it up.
is_open() { window=$(find_window 'V563 ZEL Tape') && has_size 784 630 && is_drawn; } 2>/dev/null

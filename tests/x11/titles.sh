#!/bin/sh
# Starts lettrix on the X display given by xvfb-run and reads, from the X server, the
# title every window of the program gives the window manager (_NET_WM_NAME): it must be
# the window's own caption, never with the program's name added (" — ...") and never
# the program's name put in place of an empty caption. The game-type window, whose
# caption is three blanks, is the one looked for. Every window also carries the
# program's icon (_NET_WM_ICON), for the task bar and the window switcher.
#   titles.sh PATH/TO/lettrix
set -u
program=${1:?usage: titles.sh PATH/TO/lettrix}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# The default options, in the folder the program runs from and in its data folder, so
# that the start is not held by a message about a missing option.ret.
mkdir -p "$work/.local/share/lettrix"
for folder in "$work" "$work/.local/share/lettrix"; do
    printf '%s\r\n' Ilvan Orla Piet Marceu Soline 1 1 1 "0 AlarmOK" 03:00 1 "1 Son oui non" 50 1Jet 1 0 0 \
        >"$folder/option.ret"
done
cd "$work" || exit 1
HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "$program" &
pid=$!

seen=0
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    sleep 1
    windows=$(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}')
    for id in $windows; do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        name=$(xprop -id "$id" _NET_WM_NAME 2>/dev/null)
        case "$name" in
        *"not found"*) continue ;;
        esac
        echo "window $id: $name"
        if xprop -id "$id" _NET_WM_ICON 2>/dev/null | grep -q "not found"; then
            echo "window $id ($name) has no icon" >&2
            exit 1
        fi
        [ "$name" = '_NET_WM_NAME(UTF8_STRING) = "   "' ] && seen=1
        case "$name" in
        *" — "* | *'"lettrix"'*)
            echo "a title the window manager shows is not the window's caption: $name" >&2
            exit 1
            ;;
        esac
    done
    [ "$seen" = 1 ] && exit 0
done
echo "the game-type window never showed with its caption of three blanks" >&2
exit 1

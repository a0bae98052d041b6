#!/bin/sh
# on_display.sh COMMAND [ARGUMENT...]
# Runs a command on a virtual X display of its own and answers its exit status. Xvfb picks a free display number
# itself (-displayfd), so tests started side by side never share a display: xvfb-run -a looks for a free number
# by its lock files, and two of them started together can pick the same one.
dir=$(mktemp -d "${TMPDIR:-/tmp}/on-display.XXXXXX") || exit 1
xvfb=
stop() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 130' INT TERM
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
tries=0
until [ -s "$dir/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "on_display.sh: Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    sleep 0.05
done
status=0
DISPLAY=":$(head -n 1 "$dir/display")" "$@" || status=$?
exit "$status"

#!/bin/bash
# The sound the read-aloud tests listen to: a PulseAudio server of their own whose sink is a null sink, and a
# speech-dispatcher of their own that plays through it. Nothing is installed; each server is started and
# stopped by its process id.
#   sound_services.sh start DIR   starts both: DIR/pulse.sock (sink "vivode_sink", recorded from
#                                 "vivode_sink.monitor") and DIR/speechd.sock
#   sound_services.sh stop DIR    stops both, and removes DIR
# The test finds them through PULSE_SERVER=unix:DIR/pulse.sock and SPEECHD_ADDRESS=unix_socket:DIR/speechd.sock.
set -euo pipefail

command=${1:?start or stop}
dir=${2:?the services folder}

# Waits up to 15 seconds for a condition, checking it every tenth of a second.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 150); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "FAILED: $what did not come up; its log:" >&2
    cat "$dir"/log/* >&2 || true
    return 1
}

stop_one() {
    local pid_file=$dir/$1.pid
    [ -f "$pid_file" ] || return 0
    local pid
    pid=$(cat "$pid_file")
    rm -f "$pid_file"
    kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

stop_all() {
    stop_one speech-dispatcher
    stop_one pulseaudio
}

case $command in
start)
    for tool in pulseaudio pactl parec sox speech-dispatcher; do
        command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed (make deps installs it)" >&2; exit 1; }
    done
    if [ -d "$dir" ]; then stop_all; fi
    rm -rf "$dir"
    mkdir -p "$dir/runtime" "$dir/home" "$dir/log"
    chmod 700 "$dir/runtime"
    export XDG_RUNTIME_DIR=$dir/runtime HOME=$dir/home PULSE_SERVER=unix:$dir/pulse.sock
    unset DBUS_SESSION_BUS_ADDRESS
    # Root is warned, not refused: the server runs as a user's would, on its own socket.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
        -L "module-null-sink sink_name=vivode_sink rate=22050 channels=1" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/pulse.sock" \
        -L "module-always-sink" >"$dir/log/pulseaudio.log" 2>&1 </dev/null &
    echo $! >"$dir/pulseaudio.pid"
    wait_for "PulseAudio" pactl info
    pactl set-default-sink vivode_sink
    speech-dispatcher --run-single --communication-method unix_socket --socket-path "$dir/speechd.sock" \
        --timeout 0 --log-dir "$dir/log" --pid-file "$dir/speech-dispatcher.own.pid" \
        >"$dir/log/speech-dispatcher.out" 2>&1 </dev/null &
    echo $! >"$dir/speech-dispatcher.pid"
    wait_for "speech-dispatcher" test -S "$dir/speechd.sock"
    echo "sound services in $dir: PulseAudio $(cat "$dir/pulseaudio.pid"), speech-dispatcher $(cat "$dir/speech-dispatcher.pid")"
    ;;
stop)
    stop_all
    rm -rf "$dir"
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac

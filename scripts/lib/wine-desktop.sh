# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by scripts/windows: a sound device for Wine from a PulseAudio server of the suite's own, and the
# end-to-end runs of the Windows program on the desktops families have.

wine_sound_pids=()

# start_wine_sound FOLDER WINE: a PulseAudio server with a null sink at the game's format, its socket in FOLDER,
# and parec recording the sink's monitor into FOLDER/monitor.raw. Exports PULSE_SERVER, which Wine's PulseAudio
# driver connects to, and POMELUND_MONITOR, the recording's Windows path, for tst_winsound. Where pulseaudio or
# parec is missing it says so, and the suite runs without a device.
start_wine_sound() {
    local folder=$1 wine=$2
    if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
        echo "pulseaudio or parec is not installed (Debian: pulseaudio pulseaudio-utils): Wine plays no sound" >&2
        return 0
    fi
    rm -rf "$folder"
    mkdir -p "$folder"
    chmod 700 "$folder"
    HOME=$folder XDG_RUNTIME_DIR=$folder pulseaudio --daemonize=no -n --exit-idle-time=-1 \
        --load="module-null-sink sink_name=pomelund_wine rate=22050 format=u8 channels=1" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$folder/pulse-socket" >/dev/null 2>&1 &
    wine_sound_pids+=($!)
    local waited=0
    while [ ! -S "$folder/pulse-socket" ] && ((waited++ < 100)); do sleep 0.1; done
    export PULSE_SERVER=unix:$folder/pulse-socket
    parec --device=pomelund_wine.monitor --raw --format=u8 --rate=22050 --channels=1 --latency-msec=5 \
        >"$folder/monitor.raw" &
    wine_sound_pids+=($!)
    POMELUND_MONITOR=$("$wine" winepath -w "$folder/monitor.raw" | tr -d '\r')
    export POMELUND_MONITOR
}

stop_wine_sound() {
    if ((${#wine_sound_pids[@]})); then kill "${wine_sound_pids[@]}" 2>/dev/null || true; fi
    wine_sound_pids=()
}

# run_wine_e2e TST_E2E WINE PROGRAM BITMAPS: the end-to-end test of the Windows program on a bare X server, under
# openbox, and with the frames Wine draws itself (Managed=N), there without a window manager to close the windows
# and at 1.5 x with the game window alone.
# Wine's server is ended after each run, so that the next one starts with a fresh one.
run_wine_e2e() {
    local e2e=$1 wine=$2 program=$3 bitmaps=$4 status=0
    local driver='HKCU\Software\Wine\X11 Driver'
    once() {
        "$e2e" --with "$wine" "$@" || status=$?
        /usr/lib/wine/wineserver -k || true
    }
    once "$program" "$bitmaps"
    once --desktop openbox "$program" "$bitmaps"
    # Wine's desktop process, if reg started one without a display, would keep the program's windows off X.
    "$wine" reg add "$driver" /v Managed /d N /f >/dev/null
    /usr/lib/wine/wineserver -k
    once --wine-frame "$program" "$bitmaps"
    # At 1.5 x the client area inside Wine's frame cannot be found by its pictures: the game window alone.
    once --wine-frame --scale 1.5 "$program" "$bitmaps" windowOpensAtItsPlaceWithItsCaption
    "$wine" reg delete "$driver" /v Managed /f >/dev/null
    /usr/lib/wine/wineserver -k
    return "$status"
}

# measure_wine_sound SOURCE FOLDER RESULT: pomelund_win_sound_gaps, as scripts/windows built it, under Wine in a
# prefix of its own in FOLDER, playing to the PulseAudio server that PULSE_SERVER names while parec records
# SOURCE; its figures go to RESULT. Returns 1, having said why, where there is no Windows build or no Wine.
measure_wine_sound() {
    local source=$1 folder=$2 result=$3 wine=/usr/lib/wine/wine64
    local gaps=build-windows/cross/bench/windows/pomelund_win_sound_gaps.exe stage
    stage=$(find build-windows -maxdepth 1 -type d -name 'Pomelund-*' | head -n 1)
    if [ ! -x "$wine" ] || [ ! -f "$gaps" ] || [ -z "$stage" ]; then
        echo "bench: no Windows build under build-windows (scripts/windows makes it) or no Wine: skipped" >&2
        return 1
    fi
    mkdir -p "$folder"
    cp -r "$stage"/. "$folder/program"
    cp "$gaps" "$folder/program/"
    parec --device="$source" --raw --format=u8 --rate=22050 --channels=1 --latency-msec=5 >"$folder/monitor.raw" &
    local parec_pid=$!
    local status=0
    # A prefix of the measurement's own, handed to each Wine command.
    local in_prefix=(env WINEPREFIX="$folder/prefix" WINEDEBUG=-all
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    {
        "${in_prefix[@]}" "$wine" wineboot --init >/dev/null 2>&1
        "${in_prefix[@]}" /usr/lib/wine/wineserver -w # the prefix's set-up, which goes on after wineboot returns
        "${in_prefix[@]}" "$wine" "$folder/program/pomelund_win_sound_gaps.exe" \
            "$("${in_prefix[@]}" "$wine" winepath -w "$folder/monitor.raw" | tr -d '\r')"
        "${in_prefix[@]}" /usr/lib/wine/wineserver -k
    } >"$result" || status=$?
    kill "$parec_pid" 2>/dev/null || true
    return "$status"
}

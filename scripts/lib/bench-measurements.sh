# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by scripts/bench: one function per measurement, each adding its rows to the table (bench-table.sh).
# They run what scripts/bench built: the program $build/pomelund and the benchmarks under $bench; what each
# measurement prints is kept under $results, passing files under $scratch. The windows go to the X server of
# DISPLAY, the sound to the PulseAudio server of PULSE_SERVER, whose process is $server; $no_server names a
# socket no server listens on.

# shellcheck disable=SC2154 # build, bench, results, scratch, server and no_server are scripts/bench's

# scale_label SCALE: how a row names its scale.
scale_label() { echo "${1}x"; }
# _at SCALE: ", at SCALEx", or nothing at 1x.
_at() { [ "$1" = 1 ] || echo ", at $(scale_label "$1")"; }
# _ratio FILE: the median, with two decimals, of FILE's first column over its second.
_ratio() { awk '{ print $1 / $2 }' "$1" | median 2; }

# _mapped PROGRAM: the milliseconds from PROGRAM's start until its first top-level window is mapped.
_mapped() { "$bench/pomelund_map_timer" "$1" 2>>"$results/startup.log"; }

# Start-up: pomelund_map_timer starts a program and waits on the root window for the X server's MapNotify of
# its first top-level window: 10 pairs of the game and a minimal Qt Widgets window (one QLabel in a QWidget),
# taken in turn after one of each not counted, at 1x, 1.5x and 2x.
measure_startup() {
    local scale file at
    local -x QT_SCALE_FACTOR
    for scale in 1 1.5 2; do
        QT_SCALE_FACTOR=$scale
        file=$results/startup-$scale.txt
        _mapped "$build/pomelund" >/dev/null
        _mapped "$bench/pomelund_minimal_window" >/dev/null
        for _ in $(seq 10); do
            echo "$(_mapped "$build/pomelund") $(_mapped "$bench/pomelund_minimal_window")" >>"$file"
        done
        at=$(_at "$scale")
        row "Start-up to window mapped, game (ms)$at" "$(cut -d' ' -f1 "$file" | summary)"
        row "Start-up to window mapped, minimal Qt window (ms)$at" "$(cut -d' ' -f2 "$file" | summary)"
        row "Start-up, game / minimal (median of the 10 pairs)$at" \
            "$(_ratio "$file") (worst pair $(awk '{ print $1 / $2 }' "$file" | sort -g | tail -1 | xargs printf '%.2f'))" \
            map-time "$(_ratio "$file")"
    done
}

# _state_run SCALE start|ready COMMAND...: runs COMMAND at QT_SCALE_FACTOR SCALE under perf stat, which counts
# the CPU time of all its threads, those that ended too, in intervals of 3 s; prints "CPU-ms RSS-KiB LIBRARIES":
# the CPU time of its first 3 s, and its VmRSS and the shared libraries it has mapped 5 s after its start, or 3 s
# after it printed "ready".
_state_run() {
    local scale=$1 when=$2 program=""
    shift 2
    local ready=$scratch/ready-$scale perf=$scratch/perf-$scale
    : >"$ready"
    QT_SCALE_FACTOR=$scale perf stat -I 3000 -x, -e task-clock -o "$perf" -- "$@" >"$ready" \
        2>>"$results/states-$scale.log" &
    local counting=$!
    for _ in $(seq 500); do
        program=$(pgrep -P "$counting") && break
        sleep 0.01
    done
    if [ "$when" = ready ]; then
        for _ in $(seq 1200); do
            grep -q ready "$ready" && break
            sleep 0.1
        done
        sleep 3
    else
        sleep 5
    fi
    printf '%s %s %s\n' "$(awk -F, '$4 ~ /^task-clock/ { print $2; exit }' "$perf")" \
        "$(awk '/^VmRSS:/ { print $2 }' "/proc/$program/status")" \
        "$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$program/maps" | sort -u | wc -l)"
    kill "$program"
    wait "$counting" 2>/dev/null || true
}

# The states: the game 5 s after its start and in its first question (pomelund_midgame); pomelund_play_to's
# states 3 s after it reached them: the pause before a new level, the leaderboard open after a game, the game
# window after ten games, whose sounds, played in wait mode, take some 50 s. Each is compared with the minimal Qt
# window (one QLabel in a QWidget) at its start, 5 s after it: the CPU time of all threads over the first 3 s,
# for pomelund_play_to the start of its play, and the resident memory. In rounds of the minimal window and the
# states in turn, after one round not counted: 10 rounds, the ten games in the first 3 only; the medians of the
# rounds' ratios. At 1x, 1.5x and 2x side by side, each scale's rounds in turn.
measure_states() {
    local scale state label at cpu memory pid measuring=()
    local -A programs=([start]="$build/pomelund" [midgame]="$bench/pomelund_midgame"
        [pause]="$bench/pomelund_play_to pause" [leaderboard]="$bench/pomelund_play_to leaderboard"
        [games]="$bench/pomelund_play_to games 10")
    local -A waits=([start]=start [midgame]=start [pause]=ready [leaderboard]=ready [games]=ready)
    local -A rounds=([start]=10 [midgame]=10 [pause]=10 [leaderboard]=10 [games]=3)
    local states=(start midgame pause leaderboard games)
    # _rounds SCALE: the rounds at SCALE, each kept in state-NAME-SCALE.txt.
    _rounds() {
        local scale=$1 round state words kept
        for round in $(seq 0 10); do
            kept=$results/state-minimal-$scale.txt
            [ "$round" != 0 ] || kept=/dev/null
            _state_run "$scale" start "$bench/pomelund_minimal_window" >>"$kept"
            for state in "${states[@]}"; do
                ((round <= rounds[$state])) || continue
                kept=$results/state-$state-$scale.txt
                [ "$round" != 0 ] || kept=/dev/null
                read -ra words <<<"${programs[$state]}"
                _state_run "$scale" "${waits[$state]}" "${words[@]}" >>"$kept"
            done
        done
    }
    for scale in 1 1.5 2; do
        _rounds "$scale" &
        measuring+=($!)
    done
    for pid in "${measuring[@]}"; do
        wait "$pid"
    done
    # _column NAME SCALE N: column N of NAME's rounds at SCALE.
    _column() { cut -d' ' -f"$3" "$results/state-$1-$2.txt"; }
    # _state_ratio NAME SCALE N: "median (min – max)" of the rounds' ratios of column N, NAME over the minimal
    # window of the same round.
    _state_ratio() {
        paste -d' ' <(_column "$1" "$2" "$3") <(_column minimal "$2" "$3") | awk 'NF == 2 { print $1 / $2 }' |
            summary 2
    }
    # _pair NAME SCALE N DIVISOR DECIMALS: "GAME / MINIMAL", the medians of column N over NAME's rounds, divided
    # by DIVISOR.
    _pair() {
        local name
        for name in "$1" minimal; do
            _column "$name" "$2" "$3" | head -"${rounds[$1]}" | awk -v d="$4" '{ print $1 / d }' | median "$5"
        done | paste -sd' ' | sed 's| | / |'
    }
    for scale in 1 1.5 2; do
        at=", $(scale_label "$scale")"
        for state in "${states[@]}"; do
            case $state in
            start) label="At start" ;;
            midgame) label="In the first question" ;;
            pause) label="At the pause before a new level" ;;
            leaderboard) label="With the leaderboard open after a game" ;;
            games) label="After ten games" ;;
            esac
            cpu=$(_state_ratio "$state" "$scale" 1)
            memory=$(_state_ratio "$state" "$scale" 2)
            local goal=()
            [ "$state" != start ] || goal=(startup-cpu "${cpu%% *}")
            row "$label$at: CPU of the first 3 s, game / minimal Qt window" \
                "$cpu; $(_pair "$state" "$scale" 1 1 1) ms" "${goal[@]}"
            row "$label$at: resident memory, game / minimal Qt window at start" \
                "$memory; $(_pair "$state" "$scale" 2 1024 1) MiB, $(_pair "$state" "$scale" 3 1 0) shared libraries" \
                memory "${memory%% *}"
        done
    done
}

# _threads PID: "tid name cpu-ns switches" for every thread of PID.
_threads() {
    for task in /proc/"$1"/task/*; do
        printf '%s %s %s %s\n' "${task##*/}" "$(tr ' ' _ <"$task/comm")" "$(cut -d' ' -f1 "$task/schedstat")" \
            "$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status")"
    done | sort
}
# _watch SECONDS NAME PID [NAME PID]...: per thread of each PID "NAME main|THREAD-NAME switches/s cpu-ns SECONDS"
# over SECONDS from now.
_watch() {
    local seconds=$1 name pid
    shift
    local watched=("$@")
    while (($#)); do
        _threads "$2" >"$scratch/before-$1"
        shift 2
    done
    sleep "$seconds"
    set -- "${watched[@]}"
    while (($#)); do
        name=$1 pid=$2
        shift 2
        join <(cut -d' ' -f1,3,4 "$scratch/before-$name") <(_threads "$pid" | cut -d' ' -f1,2,3,4) |
            awk -v n="$name" -v pid="$pid" -v s="$seconds" \
                '{ printf "%s %s %.1f %d %s\n", n, ($1 == pid ? "main" : $4), ($6 - $3) / s, $5 - $2, s }'
    done
}
# _idle_figures FILE NAME: from _watch's lines in FILE, the mean over the rounds of NAME's main-thread wake-ups/s,
# other threads' wake-ups/s, CPU % of all threads, and the other threads by name ("name n, ...").
_idle_figures() {
    awk -v n="$2" '$1 == n { if ($2 == "main") { m += $3; rounds++ } else { o += $3; t[$2] += $3 }; c += $4 / $5 }
        END { others = ""
              for (k in t) if (t[k] > 0) others = others (others == "" ? "" : ", ") sprintf("%s %.1f", k, t[k] / rounds)
              printf "%.1f %.1f %.6f %s\n", m / rounds, o / rounds, c / rounds / 1e9 * 100, others }' "$1"
}

# Idle: three states side by side with the minimal window: the game as it starts, a game in its first question
# (pomelund_midgame) and the leaderboard window open (pomelund_leaderboard_idle); each left alone for 7 s, long
# enough for the sound server to suspend its idle sink (5 s after the last sound anywhere), then watched for 10 s:
# the context switches (wake-ups) and the CPU time of every thread. Two rounds per audio path: the PulseAudio
# server; no server, so the SDL fallback (on SDL's dummy driver, the only device here); no server and no SDL
# driver, so the silent player. One state at a time, so that no other client's sounds wake the server and through
# it the game.
measure_idle() {
    local path round state program minimal label main others cpu names figures
    local -A environment=([pulse]="PULSE_SERVER=$PULSE_SERVER"
        [fallback]="PULSE_SERVER=$no_server SDL_AUDIODRIVER=dummy"
        [silent]="PULSE_SERVER=$no_server SDL_AUDIODRIVER=none")
    for path in pulse fallback silent; do
        for round in 1 2; do
            for state in idle midgame leaderboard; do
                local command=("$build/pomelund")
                [ "$state" != midgame ] || command=("$bench/pomelund_midgame")
                if [ "$state" = leaderboard ]; then
                    mkdir -p "$scratch/leaderboard-$path-$round"
                    command=("$bench/pomelund_leaderboard_idle" "$scratch/leaderboard-$path-$round")
                fi
                local variables
                read -ra variables <<<"${environment[$path]}"
                env "${variables[@]}" "${command[@]}" 2>>"$results/idle-$path.log" &
                program=$!
                "$bench/pomelund_minimal_window" 2>>"$results/idle-$path.log" &
                minimal=$!
                sleep 7
                _watch 10 "$state" "$program" minimal "$minimal" >>"$results/threads-$path.txt"
                kill "$program" "$minimal"
                wait "$program" "$minimal" 2>/dev/null || true
            done
        done
    done
    for state in idle midgame leaderboard; do
        for path in pulse fallback silent; do
            case $state in
            idle) label="Idle at start" ;;
            midgame) label="Mid-game (first question, clock running)" ;;
            leaderboard) label="Leaderboard window open" ;;
            esac
            case $path in
            pulse) label+=", PulseAudio server" ;;
            fallback) label+=", no server: SDL fallback" ;;
            silent) label+=", no sound device: silent player" ;;
            esac
            read -r main others cpu names < <(_idle_figures "$results/threads-$path.txt" "$state")
            figures="main $main/s, other threads $others/s${names:+ ($names)}; CPU $(printf '%.3f' "$cpu") %"
            if [ "$state" = midgame ]; then
                row "$label: game's wake-ups and CPU" "$figures" midgame-main-wakeups "$main"
            elif [ "$path" != fallback ]; then
                row "$label: game's wake-ups and CPU" "$figures" idle-wakeups \
                    "$(awk -v m="$main" -v o="$others" 'BEGIN { print m + o }')" idle-cpu "$cpu"
            else
                row "$label: game's wake-ups and CPU" "$figures"
            fi
        done
    done
    read -r main others cpu names < <(cat "$results"/threads-*.txt | _idle_figures /dev/stdin minimal)
    row "The same run, minimal Qt window (all paths)" \
        "main $main/s, other threads $others/s; CPU $(printf '%.3f' "$cpu") %"
}

# Server: the PulseAudio server's own CPU over 10 s while only the idle game is connected, 7 s after the game
# starts. The server suspends idle sinks (module-suspend-on-idle, as PulseAudio's default configuration and
# PipeWire do); the same is shown without it.
measure_server() {
    local cpu switches
    # _server_cpu: "CPU-% wake-ups/s" of the server over the 10 s.
    _server_cpu() {
        "$build/pomelund" 2>>"$results/server.log" &
        local game=$!
        sleep 7
        _watch 10 server "$server" | awk '{ w += $3; c += $4 / $5 } END { printf "%.3f %.1f\n", c / 1e9 * 100, w }'
        kill "$game"
        wait "$game" 2>/dev/null || true
    }
    read -r cpu switches < <(_server_cpu)
    row "PulseAudio server's CPU while the game idles (%), its wake-ups/s" "$cpu ($switches/s)" server-cpu "$cpu"
    pactl unload-module module-suspend-on-idle
    read -r cpu switches < <(_server_cpu)
    row "The same, were idle sinks never suspended (%), wake-ups/s" "$cpu ($switches/s)"
    pactl load-module module-suspend-on-idle >/dev/null
}

# Growth: pomelund_soak plays 1,000 boards in virtual time after 50 to warm up, three runs, and counts the live
# widgets before and after. It, the hot paths and the click to sound run under Qt's offscreen platform.
measure_soak() {
    local run growth widgets changed short
    local -x QT_QPA_PLATFORM=offscreen
    for run in 1 2 3; do
        "$bench/pomelund_soak" >"$results/soak-$run.txt" 2>>"$results/soak.log"
    done
    _soak() { awk -v k="$1" '$1 == k { print $2 }' "$results"/soak-*.txt; }
    growth=$(paste <(_soak rss_after_kib) <(_soak rss_before_kib) | awk '{ print $1 - $2 }')
    row "Resident memory growth over 1,000 boards (KiB)" "$(summary 0 <<<"$growth")" soak-growth \
        "$(median 0 <<<"$growth")"
    widgets="$(_soak widgets_before | head -1) → $(_soak widgets_after | sort -u | paste -sd/) in the window, \
$(_soak all_widgets_before | head -1) → $(_soak all_widgets_after | sort -u | paste -sd/) in all"
    changed=$(paste <(_soak widgets_before) <(_soak widgets_after) <(_soak all_widgets_before) \
        <(_soak all_widgets_after) | awk '$1 != $2 || $3 != $4' | wc -l)
    row "Live widgets over 1,000 boards" "$widgets" soak-widget-changes "$changed"
    short=$(_soak boards_without_ten_pictures | awk '{ s += $1 } END { print s }')
    row "Boards without ten LabelP elements (3 × 1,000)" "$short" soak-short-boards "$short"
}

# Hot paths: Google Benchmark, 10 repetitions each; median, min and max of the repetitions; at 1x and 2x.
measure_hot_paths() {
    local scale case label at
    local -x QT_QPA_PLATFORM=offscreen
    for scale in 1 2; do
        QT_SCALE_FACTOR=$scale "$bench/pomelund_hot_paths" --benchmark_repetitions=10 \
            --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true --benchmark_format=csv \
            >"$results/hot-paths-$scale.csv" 2>"$results/hot-paths-$scale.log"
    done
    _hot() { awk -F, -v k="\"$2_$3\"" '$1 == k { printf "%.3f", $3 }' "$results/hot-paths-$1.csv"; }
    for scale in 1 2; do
        at=$(_at "$scale")
        for case in SetupBoardAtPauseEnd SetupBoardAtLevelChange RightAnswerToNextTarget LoadScene; do
            case $case in
            SetupBoardAtPauseEnd) label="SetupBoard at the pause's end, ten pictures (ms)" ;;
            SetupBoardAtLevelChange) label="SetupBoard at the pause's end, on the next level's scene (ms)" ;;
            RightAnswerToNextTarget) label="Right answer up to the next target (ms)" ;;
            LoadScene) label="Scene loaded and the window drawn (ms)" ;;
            esac
            row "$label$at" "$(_hot "$scale" "$case" median) ($(_hot "$scale" "$case" min) – $(_hot "$scale" "$case" max))" \
                hot-path "$(_hot "$scale" "$case" median)"
        done
    done
}

# Click to sound: pomelund_click_to_sound plays with the Pulse player, and with the SDL fallback on SDL's
# PulseAudio driver (so that its sound reaches the same monitor), into the null sink MONITOR belongs to, and
# records the monitor with parec; the sounds are found in the recording sample by sample. The goals hold for the
# Pulse player.
measure_sound() {
    local monitor=$1 player at
    local -x QT_QPA_PLATFORM=offscreen
    _sound() { awk -v k="$2" '$1 == k { printf "%s (%s – %s)", $3, $2, $4 }' "$results/click-to-sound-$1.txt"; }
    _sound_median() { awk -v k="$2" '$1 == k { print $3 }' "$results/click-to-sound-$1.txt"; }
    _of() { awk -v k="$2" '$1 == k { print $2 " of " $3 }' "$results/click-to-sound-$1.txt"; }
    _dropouts() {
        awk '$1 == "effects_with_dropouts" || $1 == "trials_left_out" { s += $2 } END { print s }' \
            "$results/click-to-sound-$1.txt"
    }
    for player in pulse sdl; do
        "$bench/pomelund_click_to_sound" "$monitor" "$player" >"$results/click-to-sound-$player.txt" \
            2>"$results/click-to-sound-$player.log"
    done
    for player in pulse sdl; do
        local word=() cut=() dropouts=()
        at=", Pulse player"
        if [ "$player" = pulse ]; then
            word=(word-after-effect "$(_sound_median pulse effect_end_to_word_heard_ms)")
            cut=(sound-cut "$(_sound_median pulse request_to_cut_ms)")
            dropouts=(dropouts "$(_dropouts pulse)")
        else
            at=", SDL fallback"
        fi
        row "Right-answer effect's end to the next word heard (ms)$at" \
            "$(_sound "$player" effect_end_to_word_heard_ms)" "${word[@]}"
        row "Effect's end to the word's file starting, before its lead-in silence (ms)$at" \
            "$(_sound "$player" effect_end_to_word_file_start_ms)"
        row "Click to the effect heard (ms)$at" "$(_sound "$player" click_to_effect_heard_ms)"
        row "Click to the next word heard (ms)$at" "$(_sound "$player" click_to_word_heard_ms)"
        row "Request to the old sound cut at the device (ms)$at" "$(_sound "$player" request_to_cut_ms)" "${cut[@]}"
        row "Request to a sound reaching the device from silence (ms)$at" "$(_sound "$player" request_to_device_ms)"
        row "A sound's start the monitor lacks after the server's rewind (ms)$at" "$(_sound "$player" start_lost_ms)"
        row "Right-answer effects that reached the device with a gap (dropout)$at" \
            "$(_of "$player" effects_with_dropouts)" "${dropouts[@]}"
        row "Sound trials left out for a dropout where they are measured$at" "$(_of "$player" trials_left_out)"
    done
    # The Windows player under Wine, at the same sink, where scripts/windows has built it.
    if measure_wine_sound "$monitor" "$scratch/wine" "$results/click-to-sound-windows.txt"; then
        row "Right-answer effect's end to the next word heard (ms), Windows player under Wine" \
            "$(_sound windows effect_end_to_word_heard_ms)"
        row "Request to the old sound cut at the device (ms), Windows player under Wine" \
            "$(_sound windows request_to_cut_ms)"
    fi
}

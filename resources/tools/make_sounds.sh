#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Regenerates every sound of the game into resources/sounds/:
#   101..120  the twenty words, spoken by a natural US English voice
#   121..124  the little effects (wrong, right, board complete, no place)
#
# Needs these Debian packages (besides coreutils and awk); it installs nothing:
#   sox festival festvox-us-slt-hts
# (espeak-ng was tried too; its voice is far more robotic than the festival
#  HTS voice, so it is not used.)
#
# Run it by hand, from anywhere: resources/tools/make_sounds.sh
# The build does not run it; the WAV files it writes are committed.
#
# Output format of every file: RIFF WAVE, PCM, mono, 8-bit unsigned,
# 22050 Hz, plain 44-byte header, exactly N = round(ms * 22.05) samples.
# The output is deterministic: no dither (-D), repeatable mode (-R), and no
# random sources are used.
set -euo pipefail

readonly RATE=22050
readonly VOICE=voice_cmu_us_slt_arctic_hts
readonly LEAD_MS=0         # no silence before a word: it follows the right-answer sound at once
readonly TAIL_MS=40        # least silence after a word
readonly PRE_MARGIN=220    # samples (10 ms) kept before the detected start
readonly POST_MARGIN=662   # samples (30 ms) kept after the detected end
readonly HTS_SPEED=0.80    # HTS speaking speed for the words (< 1 is slower)
readonly TARGET_RMS_DB=-14 # loudness the words are evened out to (dBFS RMS)
readonly MAX_LIFT_DB=6

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out_dir=$(cd "$here/../sounds" && pwd)

for tool in sox soxi text2wave festival; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
if ! festival -b "($VOICE)" >/dev/null 2>&1; then
    echo "missing festival voice $VOICE (package festvox-us-slt-hts)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sox with dither off and repeatable mode, so every run gives the same bytes.
sx() { sox -D -R -V1 "$@"; }

# Float intermediates keep full precision until the final 8-bit write.
readonly FLOAT=(-e floating-point -b 32)

# Sample count for a length in milliseconds: round(ms * 22.05).
samples_for_ms() { echo $(( ($1 * 2205 + 50) / 100 )); }

# Writes the final 8-bit file: $1 float input, $2 output, $3 sample count.
# The input must already be exactly $3 samples long.
write_u8() {
    local in=$1 out=$2 n=$3
    sx "$in" -r "$RATE" -c 1 -b 8 -e unsigned-integer "$out" trim 0 "${n}s"
    local got
    got=$(soxi -s "$out")
    [[ $got -eq $n ]] || { echo "$out: $got samples, want $n" >&2; exit 1; }
}

# Peak amplitude (0..1) of a file, after the optional sox effects $2...
peak_of() {
    sox "$1" -n "${@:2}" stat 2>&1 | awk '
        /Maximum amplitude/ { hi = $3 }
        /Minimum amplitude/ { lo = ($3 < 0 ? -$3 : $3) }
        END { printf "%.4f\n", (hi > lo ? hi : lo) }'
}

# ---------------------------------------------------------------- words --

# id word ms [hts speed]
readonly WORDS=(
    "101 apple 1001"
    "102 banana 1000"
    "103 bean 1009"
    "104 cabbage 1000"
    "105 corn 702"
    "106 durian 1009"
    "107 grapes 1006"
    "108 mango 937"
    "109 mushroom 1000"
    # Slower settings make the HTS engine clip the opening vowel of "onion".
    "110 onion 1000 0.88"
    "111 orange 1017"
    "112 peach 1000"
    "113 pear 1000"
    "114 pineapple 1006"
    "115 potato 1134"
    "116 radish 1000"
    "117 strawberry 1250"
    "118 tomato 1123"
    "119 vegetable 1162"
    "120 watermelon 1218"
)

make_word() {
    local id=$1 word=$2 ms=$3 speed=${4:-$HTS_SPEED}
    local n lead tail_min budget raw="$work/$id-raw.wav" cut="$work/$id-cut.wav"
    n=$(samples_for_ms "$ms")
    lead=$(samples_for_ms "$LEAD_MS")
    tail_min=$(samples_for_ms "$TAIL_MS")
    budget=$((n - lead - tail_min))

    printf '%s\n' "$word" >"$work/$id.txt"
    text2wave -eval "($VOICE)" \
        -eval "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" $speed))))" \
        "$work/$id.txt" -o "$raw" >/dev/null
    # The HTS engine clips internally when it gets too loud; refuse that.
    if awk -v p="$(peak_of "$raw")" 'BEGIN { exit !(p > 0.9995) }'; then
        echo "$id $word: synthesis clips, pick another speed" >&2
        exit 1
    fi

    # Resample and normalise, then find where the speech starts and ends
    # (first and last sound 50 dB below the peak) and cut there, keeping a
    # small margin so soft onsets and decaying endings stay whole.
    local full="$work/$id-full.wav" total no_lead no_ends start end
    sx "$raw" "${FLOAT[@]}" "$full" rate "$RATE" gain -n -1
    total=$(soxi -s "$full")
    no_lead=$(sx "$full" -t f32 - silence 1 0.005 -50d | wc -c)
    no_ends=$(sx "$full" -t f32 - silence 1 0.005 -50d reverse silence 1 0.005 -50d | wc -c)
    start=$((total - no_lead / 4 - PRE_MARGIN))
    end=$((total - no_lead / 4 + no_ends / 4 + POST_MARGIN))
    ((start >= 0)) || start=0
    ((end <= total)) || end=$total
    sx "$full" "${FLOAT[@]}" "$cut" trim "${start}s" "=${end}s"

    # Even out loudness: words whose speech is quieter than the others
    # (vowel-initial words start with one strong pulse that sets the peak)
    # get a fast limiter on their peaks and are then brought up, by at most
    # MAX_LIFT_DB.
    local rms lift
    rms=$(sox "$cut" -n stats 2>&1 | awk '/RMS lev dB/ {print $4}')
    lift=$(awk -v r="$rms" -v t="$TARGET_RMS_DB" -v m="$MAX_LIFT_DB" \
        'BEGIN { l = t - r; if (l > m) l = m; if (l < 0.5) l = 0; printf "%.1f", l }')
    if [[ $lift != 0.0 ]]; then
        local knee
        knee=$(awk -v l="$lift" 'BEGIN { printf "%.1f", -1 - l }')
        sx "$cut" "${FLOAT[@]}" "$work/$id-lim.wav" \
            compand 0,0.03 "3:-90,-90,$knee,$knee,0,$knee" 0 -90 0.001 gain -n -1
        mv "$work/$id-lim.wav" "$cut"
    fi

    local len tempo="-"
    len=$(soxi -s "$cut")
    if ((len > budget)); then
        # Too long for its slot: speed up without changing the pitch.
        tempo=$(awk -v l="$len" -v b="$budget" 'BEGIN { printf "%.3f", l / b * 1.01 }')
        sx "$cut" "$work/$id-fast.wav" tempo -s "$tempo"
        mv "$work/$id-fast.wav" "$cut"
        len=$(soxi -s "$cut")
        ((len <= budget)) || { echo "$id $word: still too long" >&2; exit 1; }
    fi

    # Soft edges against clicks, silence up to the exact length.
    sx "$cut" "${FLOAT[@]}" "$work/$id.wav" fade h 0.003 0 0.010 gain -n -1 \
        pad "${lead}s" "$((n - lead - len))s"
    write_u8 "$work/$id.wav" "$out_dir/$id.wav" "$n"
    printf '%s %s speech_ms=%d speed=%s rms=%s lift=%s tempo=%s\n' "$id" "$word" \
        $((len * 1000 / RATE)) "$speed" "$rms" "$lift" "$tempo" >>"$work/words.log"
}

# -------------------------------------------------------------- effects --

# One tone to $1: start seconds $2, frequency $3 in Hz, length $4 seconds,
# ring $5 (seconds for a 100 dB exponential decay, so smaller is shorter),
# volume $6, then optional overtones as "multiple:level" pairs.
# The partials are sines, mixed with weights that add up to one.
note() {
    local out=$1 start=$2 freq=$3 len=$4 ring=$5 vol=$6
    shift 6
    local total partial
    total=$(printf '%s\n' "$@" | awk -F: '{ t += $2 } END { printf "%.4f", 1 + t }')
    local inputs=(-v "$(awk -v t="$total" 'BEGIN { printf "%.4f", 1 / t }')" "$work/p0.wav")
    sx -r "$RATE" -c 1 -n "${FLOAT[@]}" "$work/p0.wav" synth "$ring" sine "$freq"
    local i=1
    for partial in "$@"; do
        local f w
        f=$(awk -v f="$freq" -v r="${partial%%:*}" 'BEGIN { printf "%.2f", f * r }')
        w=$(awk -v l="${partial##*:}" -v t="$total" 'BEGIN { printf "%.4f", l / t }')
        sx -r "$RATE" -c 1 -n "${FLOAT[@]}" "$work/p$i.wav" synth "$ring" sine "$f"
        inputs+=(-v "$w" "$work/p$i.wav")
        i=$((i + 1))
    done
    if (($# > 0)); then
        sx -m "${inputs[@]}" "${FLOAT[@]}" "$work/pm.wav"
    else
        cp "$work/p0.wav" "$work/pm.wav"
    fi
    # 3 ms attack, exponential decay over the ring, cut to the note length
    # with a short fade so the cut does not click, then place it in time.
    sx "$work/pm.wav" "${FLOAT[@]}" "$out" fade h 0.003 fade l 0 "$ring" "$ring" \
        trim 0 "$len" fade h 0 0 0.015 vol "$vol" pad "$start"
}

# Mixes the note files $4.. into $1, exactly $2 samples long, peak $3 dBFS,
# with a short fade at the very end.
mix_to() {
    local out=$1 n=$2 peak=$3
    shift 3
    local tmp="$work/mix.wav"
    if (($# > 1)); then
        sx -m "$@" "${FLOAT[@]}" "$tmp"
    else
        cp "$1" "$tmp"
    fi
    sx "$tmp" "${FLOAT[@]}" "$out" gain -n "$peak" pad 0 "$n"s trim 0 "$n"s \
        fade h 0 0 0.02
}

# Note frequencies (equal temperament, A4 = 440 Hz).
declare -A HZ=(
    [F2]=87.31 [G2]=98.00 [C3]=130.81 [D3]=146.83 [G3]=196.00
    [G4]=392.00 [C5]=523.25 [E5]=659.25 [F5]=698.46
    [G5]=783.99 [A5]=880.00 [B5]=987.77 [C6]=1046.50 [D6]=1174.66
    [E6]=1318.51 [G6]=1567.98 [C7]=2093.00
)

# 121 wrong answer: a soft low "bonk" that slides down, with a little buzz.
make_wrong() {
    local n
    n=$(samples_for_ms 265)
    sx -r "$RATE" -c 1 -n "${FLOAT[@]}" "$work/w1.wav" synth 0.265 sine 260-130
    sx -r "$RATE" -c 1 -n "${FLOAT[@]}" "$work/w2.wav" synth 0.265 square 260-130 \
        lowpass 900 vol 0.18
    sx -m "$work/w1.wav" "$work/w2.wav" "${FLOAT[@]}" "$work/w3.wav" \
        fade h 0.006 fade l 0 0.9 0.9 trim 0 0.265
    mix_to "$work/121.wav" "$n" -5 "$work/w3.wav"
    write_u8 "$work/121.wav" "$out_dir/121.wav" "$n"
}

# 122 right answer: two bright bell notes going up ("ding-ding").
make_right() {
    local n
    n=$(samples_for_ms 360)
    note "$work/r1.wav" 0 "${HZ[C6]}" 0.36 1.0 0.8 2:0.25 3:0.08
    note "$work/r2.wav" 0.11 "${HZ[G6]}" 0.25 1.3 1.0 2:0.2 3:0.05
    mix_to "$work/122.wav" "$n" -5 "$work/r1.wav" "$work/r2.wav"
    write_u8 "$work/122.wav" "$out_dir/122.wav" "$n"
}

# 123 board complete: a happy C major tune on a music-box sound over a soft
# bass (C, F, G, C), ending on a held chord with a little sparkle on top.
make_tune() {
    local n beat=0.2
    n=$(samples_for_ms 5250)
    # start (in beats) and note; chords C, F, G, C.
    local melody=(
        "0 G4" "1 C5" "2 E5" "3 G5" "4 E5" "5 G5" "6 C6"
        "8 A5" "9 F5" "10 A5" "11 C6" "12 D6"
        "14 B5" "15 G5" "16 B5" "17 D6"
    )
    local bass=(
        "0 C3" "2 G3" "4 C3" "6 G3"
        "8 F2" "10 C3"
        "12 G2" "14 D3" "16 G2"
    )
    local files=() i=0 item b name t
    for item in "${melody[@]}"; do
        read -r b name <<<"$item"
        t=$(awk -v b="$b" -v s="$beat" 'BEGIN { printf "%.3f", b * s }')
        note "$work/m$i.wav" "$t" "${HZ[$name]}" 0.9 1.1 0.9 2:0.3 3:0.1 4:0.04
        files+=("$work/m$i.wav")
        i=$((i + 1))
    done
    for item in "${bass[@]}"; do
        read -r b name <<<"$item"
        t=$(awk -v b="$b" -v s="$beat" 'BEGIN { printf "%.3f", b * s }')
        note "$work/m$i.wav" "$t" "${HZ[$name]}" 0.8 1.4 0.55 2:0.5 3:0.2
        files+=("$work/m$i.wav")
        i=$((i + 1))
    done
    # Final chord on beat 18, ringing out to the end of the tune.
    local last=18
    t=$(awk -v b="$last" -v s="$beat" 'BEGIN { printf "%.3f", b * s }')
    local len
    len=$(awk -v t="$t" 'BEGIN { printf "%.3f", 5.25 - t }')
    for name in C6 E5 G5 C3; do
        note "$work/m$i.wav" "$t" "${HZ[$name]}" "$len" 5.0 0.8 2:0.3 3:0.1
        files+=("$work/m$i.wav")
        i=$((i + 1))
    done
    # Sparkle: a quick soft run up the chord just after it lands.
    local k=0
    for name in C6 E6 G6 C7; do
        t=$(awk -v b="$last" -v s="$beat" -v k="$k" 'BEGIN { printf "%.3f", b * s + 0.12 + k * 0.07 }')
        note "$work/m$i.wav" "$t" "${HZ[$name]}" 1.2 1.2 0.5 2:0.1
        files+=("$work/m$i.wav")
        i=$((i + 1))
        k=$((k + 1))
    done
    mix_to "$work/123.wav" "$n" -1.5 "${files[@]}"
    # Let the held chord die away smoothly instead of stopping.
    sx "$work/123.wav" "${FLOAT[@]}" "$work/123f.wav" fade h 0 0 0.6
    write_u8 "$work/123f.wav" "$out_dir/123.wav" "$n"
}

# 124 no place: a soft "aww", two gentle notes stepping down (G4 to a
# drooping E4), each with a faint octave above it.
make_no_place() {
    local n
    n=$(samples_for_ms 451)
    sx -r "$RATE" -c 1 -n "${FLOAT[@]}" "$work/a1.wav" synth 0.22 sine "${HZ[G4]}" \
        fade h 0.02 0 0.07
    sx -r "$RATE" -c 1 -n "${FLOAT[@]}" "$work/a2.wav" synth 0.26 sine 329.63-311.13 \
        fade h 0.03 0 0.16 pad 0.19
    sx -r "$RATE" -c 1 -n "${FLOAT[@]}" "$work/a3.wav" synth 0.22 sine 784 \
        fade h 0.02 0 0.07 vol 0.15
    sx -r "$RATE" -c 1 -n "${FLOAT[@]}" "$work/a4.wav" synth 0.26 sine 659.26-622.25 \
        fade h 0.03 0 0.16 vol 0.15 pad 0.19
    mix_to "$work/124.wav" "$n" -10 "$work/a1.wav" "$work/a2.wav" \
        "$work/a3.wav" "$work/a4.wav"
    write_u8 "$work/124.wav" "$out_dir/124.wav" "$n"
}

# ----------------------------------------------------------------- main --

for entry in "${WORDS[@]}"; do
    # shellcheck disable=SC2086
    make_word $entry
done
make_wrong
make_right
make_tune
make_no_place

# ---------------------------------------------------------------- check --

# Every file: mono, 22050 Hz, 8-bit unsigned, exact length, 44 + N bytes
# (and RIFF's pad byte after an odd N),
# and the words end in silence (last 20 ms within one step of 128).
declare -A NAME=([121]="(wrong)" [122]="(right)" [123]="(complete)" [124]="(no place)")
declare -A MS=([121]=265 [122]=360 [123]=5250 [124]=451)
for entry in "${WORDS[@]}"; do
    read -r id word ms _ <<<"$entry"
    NAME[$id]=$word
    MS[$id]=$ms
done

printf '%-4s %-11s %5s %7s %6s %s\n' id name ms samples peak tail20
fail=0
for id in $(seq 101 124); do
    f="$out_dir/$id.wav"
    n=$(samples_for_ms "${MS[$id]}")
    [[ $(soxi -c "$f") == 1 && $(soxi -r "$f") == "$RATE" && $(soxi -b "$f") == 8 &&
        $(soxi -e "$f") == "Unsigned Integer PCM" && $(soxi -s "$f") == "$n" &&
        $(stat -c %s "$f") == $((44 + n + n % 2)) ]] || { echo "bad format: $f" >&2; fail=1; }
    peak=$(peak_of "$f")
    tail=$(peak_of "$f" trim -441s)
    if ((id <= 120)) && awk -v t="$tail" 'BEGIN { exit !(t > 0.008) }'; then
        echo "word not silent at the end: $f" >&2
        fail=1
    fi
    printf '%-4s %-11s %5s %7s %6s %s\n' "$id" "${NAME[$id]}" "${MS[$id]}" "$n" "$peak" "$tail"
done
echo
cat "$work/words.log"
exit "$fail"

# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by scripts/bench: the statistics of a measurement's figures, and the one formatter of the table's rows,
# which takes every goal and its unit from bench/goals.tsv and gives each its verdict.

_bench_goals=${BASH_SOURCE[0]%/*}/../../bench/goals.tsv
_bench_rows=()

# summary [DECIMALS]: numbers on standard input, one a line -> "median (min – max)" with DECIMALS decimals
# (default 1).
summary() {
    sort -g | awk -v d="${1:-1}" '{ v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%." d "f (%." d "f – %." d "f)", m, v[1], v[NR] }'
}
# median [DECIMALS]: the median alone.
median() { summary "${1:-1}" | cut -d' ' -f1; }

# _goal GOAL FIELD: the limit (2) or the unit (3) of GOAL in bench/goals.tsv; fails, saying so, for a goal that
# is not there.
_goal() {
    awk -F'\t' -v g="$1" -v f="$2" '!/^#/ && $1 == g { print $f; found = 1 } END { exit !found }' "$_bench_goals" ||
        { echo "bench: bench/goals.tsv has no goal $1" >&2; return 1; }
}

# row LABEL VALUE [GOAL FIGURE]...: adds a row to the table: LABEL, VALUE as shown, and for each GOAL its limit
# and whether FIGURE keeps to it ("met", "**not met**", or "not measured" where FIGURE is no number).
row() {
    local label=$1 value=$2 goal figure limit unit goals="" verdicts="" verdict
    shift 2
    while (($#)); do
        goal=$1 figure=$2
        shift 2
        limit=$(_goal "$goal" 2)
        unit=$(_goal "$goal" 3)
        verdict=$(awk -v v="$figure" -v l="$limit" \
            'BEGIN { print v !~ /^-?[0-9.]+$/ ? "not measured" : v + 0 <= l + 0 ? "met" : "**not met**" }')
        goals+="${goals:+; }≤ $limit $unit"
        verdicts+="${verdicts:+; }$verdict"
    done
    _bench_rows+=("| $label | $value | $goals | $verdicts |")
}

# bench_table: the table of every row added so far.
bench_table() {
    echo "| Measurement | Median (min – max) | Goal | Met |"
    echo "|---|---|---|---|"
    printf '%s\n' "${_bench_rows[@]}"
}

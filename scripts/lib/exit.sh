# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts for a clean exit: however a script ends, on success, on a failed step or on Ctrl-C,
# every process it started in the background that still runs is ended, and its scratch folders are removed.
# The EXIT trap is this file's: a script that sources it sets none of its own.

_scratch_root=$(mktemp -d)

_clean_exit() {
    local running
    mapfile -t running < <(jobs -p)
    if ((${#running[@]})); then
        kill "${running[@]}" 2>/dev/null || true
        wait
    fi
    rm -rf "$_scratch_root"
}
trap _clean_exit EXIT
trap 'exit 1' INT TERM

# scratch_folder: makes a temporary folder that only this user may enter, removed on exit, and prints its path.
scratch_folder() {
    mktemp -d -p "$_scratch_root"
}

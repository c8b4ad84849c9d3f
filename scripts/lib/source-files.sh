# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Sourced from the checkout's top folder. source_files prints the paths of the source's files, each ended by a
# NUL: in a checkout the files git tracks; in an unpacked source tarball, which has no repository, every file
# but those in the build folders (build*/, as .gitignore has them).
source_files() {
    if [ -e .git ]; then
        git ls-files -z
    else
        find . -path './build*' -prune -o -type f -printf '%P\0'
    fi
}

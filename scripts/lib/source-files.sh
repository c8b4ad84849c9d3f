# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Sourced from the checkout's top folder. source_files prints the paths of the source's files, each ended by a
# NUL: in a checkout the files git tracks; in an unpacked source tarball, which has no repository, or a clone
# where git is not installed (as in the Debian root of scripts/lib/debian-root.sh), every file but those in the
# build folders (build*/, as .gitignore has them) and the repository.
source_files() {
    if [ -e .git ] && command -v git >/dev/null; then
        git ls-files -z
    else
        find . \( -path './build*' -o -path ./.git \) -prune -o -type f -printf '%P\0'
    fi
}

# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Sourced from the checkout's top folder, as root. A minbase root of another Debian release, made once with
# debootstrap from the Debian mirror that apt is configured with here and kept between runs under
# $XDG_CACHE_HOME/pomelund (/var/cache/pomelund when that is unset). debian_root_enter RELEASE makes the root
# when missing, mounts what a build needs and clones this checkout into it (with the uncommitted changes of its
# tracked files); debian_root_run COMMAND runs a command in that clone; at exit nothing started in the root
# outlives the run, and no mount or clone stays behind.
# shellcheck source=scripts/lib/apt-sources.sh
. scripts/lib/apt-sources.sh

debian_root_mounted=()
debian_root=

debian_root_enter() {
    local release=$1 cache=${XDG_CACHE_HOME:-/var/cache}/pomelund
    mkdir -p "$cache"
    debian_root=$(realpath "$cache")/$release-root
    if [ ! -x "$debian_root/usr/bin/apt-get" ]; then
        local mirror
        mirror=$(apt_debian_mirror)
        if [ -z "$mirror" ]; then
            echo "no Debian mirror in apt's configuration to make the $release root from" >&2
            exit 1
        fi
        scripts/install-missing debootstrap
        rm -rf "$debian_root.partial"
        debootstrap --variant=minbase "$release" "$debian_root.partial" "$mirror"
        mv "$debian_root.partial" "$debian_root"
    fi
    trap debian_root_leave EXIT
    local folders=(proc dev dev/pts sys) i folder
    for ((i = ${#folders[@]} - 1; i >= 0; i--)); do
        # A run that was killed may have left its mounts.
        if mountpoint -q "$debian_root/${folders[i]}"; then umount --lazy "$debian_root/${folders[i]}"; fi
    done
    for folder in "${folders[@]}"; do
        mount --bind "/$folder" "$debian_root/$folder"
        debian_root_mounted+=("$debian_root/$folder")
    done
    rm -rf "$debian_root/root/pomelund"
    git clone --quiet --no-hardlinks . "$debian_root/root/pomelund"
    git diff HEAD --binary | git -C "$debian_root/root/pomelund" apply --allow-empty
}

debian_root_run() {
    chroot "$debian_root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
        POMELUND_JOBS="${POMELUND_JOBS:-}" bash -c "cd /root/pomelund && $1" </dev/null
}

debian_root_leave() {
    local proc left i
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        left=0
        for proc in /proc/[0-9]*; do
            if [ "$(readlink "$proc/root" 2>/dev/null)" = "$debian_root" ]; then
                kill -KILL "${proc#/proc/}" 2>/dev/null || true
                left=1
            fi
        done
        ((left)) || break
        sleep 0.5
    done
    for ((i = ${#debian_root_mounted[@]} - 1; i >= 0; i--)); do
        umount "${debian_root_mounted[i]}" || umount --lazy "${debian_root_mounted[i]}"
    done
    debian_root_mounted=()
    rm -rf "$debian_root/root/pomelund"
}

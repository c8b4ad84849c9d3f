# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that need an X server of their own: start_xvfb, and the clean exit that ends it.

# shellcheck source=scripts/lib/exit.sh
source "${BASH_SOURCE[0]%/*}/exit.sh"

# start_xvfb WIDTHxHEIGHTxDEPTH [LOG]: starts Xvfb with one screen of that size and no window manager, on a
# display it picks itself, and exports DISPLAY once the server accepts clients. The server's messages go to LOG
# (default: standard error). Fails, saying so, when Xvfb ends or gives no display within 10 s.
start_xvfb() {
    local screen=$1 log=${2:-/dev/stderr} folder number
    folder=$(scratch_folder)
    mkfifo "$folder/display"
    # Xvfb writes the display's number to the pipe once it is ready; the read waits for it, or for its end. It
    # listens on the abstract socket alone, which X clients try first: the socket folder /tmp/.X11-unix, which a
    # user's server would make and own where there is none, stays as it is.
    Xvfb -displayfd 9 -screen 0 "$screen" -nolisten tcp -nolisten unix 9>"$folder/display" 2>"$log" &
    if ! read -r -t 10 number <"$folder/display" || [ -z "$number" ]; then
        echo "${0##*/}: Xvfb gave no display${2:+; see $log}" >&2
        return 1
    fi
    export DISPLAY=:$number
}

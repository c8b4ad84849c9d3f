# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Sourced. apt_deb_lines prints the machine's binary apt sources as one-line entries,
# "deb [options] URI SUITE COMPONENT...", read from the one-line .list files and the deb822 .sources files
# alike (a key given inline in Signed-By is left out).
apt_deb_lines() {
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [ -f "$list" ]; then sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb /p' "$list"; fi
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        awk '
            function flush(  i, j, n, m, uri, suite, options) {
                if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                    options = ""
                    if (arch != "") options = options " arch=" arch
                    if (signed_by != "") options = options " signed-by=" signed_by
                    if (options != "") options = " [" substr(options, 2) "]"
                    n = split(uris, uri, " "); m = split(suites, suite, " ")
                    for (i = 1; i <= n; i++)
                        for (j = 1; j <= m; j++)
                            print "deb" options " " uri[i] " " suite[j] (components == "" ? "" : " " components)
                }
                types = uris = suites = components = arch = signed_by = enabled = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^#/ || /^[ \t]/ { next }
            {
                colon = index($0, ":")
                key = tolower(substr($0, 1, colon - 1))
                value = substr($0, colon + 1)
                gsub(/^[ \t]+|[ \t]+$/, "", value)
                gsub(/[ \t]+/, " ", value)
            }
            key == "types" { types = value }
            key == "uris" { uris = value }
            key == "suites" { suites = value }
            key == "components" { components = value }
            key == "architectures" { arch = value; gsub(/ /, ",", arch) }
            key == "signed-by" && value !~ /^-----/ { signed_by = value }
            key == "enabled" { enabled = tolower(value) }
            END { flush() }' "$list"
    done
}

# The first binary archive that is not a security archive: the Debian mirror this machine uses.
apt_debian_mirror() {
    apt_deb_lines | sed 's/ \[[^]]*\]//' | awk '!found && $3 !~ /-security$/ { print $2; found = 1 }'
}

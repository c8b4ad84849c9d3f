# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Sourced from the checkout's top folder. The newest entry of debian/changelog is the release: its upstream
# version names the artefacts and its date is the time stamp in all of them (SOURCE_DATE_EPOCH), so that two
# builds of one commit give the same bytes. Needs dpkg-parsechangelog (dpkg-dev).
# shellcheck disable=SC2034 # read by the scripts that source this
release_version=$(dpkg-parsechangelog -S Version)
release_version=${release_version%-*}
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
export SOURCE_DATE_EPOCH

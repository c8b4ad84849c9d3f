// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// libpulse, opened at run time the first time a Pulse player opens: a program that has played no sound maps
// neither libpulse nor the many libraries it pulls in (libsndfile and its codecs among them). The program does
// not link it; PulseLibrary.cpp defines the libpulse functions the player calls, each passing the call on to the
// library's own.
namespace PulseLibrary {
// Opens the library once and keeps it for the rest of the run (its mainloop thread may still run); false when
// libpulse is not installed or lacks one of the functions. Its functions may be called only once this has
// answered true.
bool load();
} // namespace PulseLibrary

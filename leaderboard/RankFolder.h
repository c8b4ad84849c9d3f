// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the leaderboard file lives, decided once when the program starts.
namespace RankFolder {

// programFolder, when the program is not installed there and only the user running it can change it and may
// write it: then nobody else can put a link or a FIFO where the leaderboard is. Else perUser, created with its
// parents if need be (a failure is said on standard error); programFolder without one.
QString choose(const QString &programFolder, const QString &perUser);

} // namespace RankFolder

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaderboard/LeaderboardLog.h"

Q_LOGGING_CATEGORY(lcLeaderboard, "pomelund.leaderboard")

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// What the leaderboard says on standard error, "pomelund.leaderboard": why its folder or file could not be made,
// read, locked or saved. The window itself says no more than 保存失败.
Q_DECLARE_LOGGING_CATEGORY(lcLeaderboard)

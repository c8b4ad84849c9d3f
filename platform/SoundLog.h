// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// What the sound players say on standard error, "pomelund.sound": which player the program falls back to.
Q_DECLARE_LOGGING_CATEGORY(lcSound)

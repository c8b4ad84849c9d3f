// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaderboard/NameValidator.h"

#include "leaderboard/RankTable.h"

// Judges the whole text after each edit through RankTable::canHoldName, never answering
// Intermediate; empty text is Acceptable, so the box can be cleared.
NameValidator::NameValidator(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State NameValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    return RankTable::canHoldName(input) ? Acceptable : Invalid;
}

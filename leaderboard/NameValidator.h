// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

// Keeps the name entry to names the leaderboard file can hold: an edit, keystroke or input-method commit that
// would put in a character the file cannot hold is refused as a whole.
class NameValidator : public QValidator
{
    Q_OBJECT
public:
    explicit NameValidator(QObject *parent);

    State validate(QString &input, int &pos) const override;
};

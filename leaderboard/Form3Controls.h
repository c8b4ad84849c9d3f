// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/ControlArray.h"
#include "controls/Label.h"

#include <QLineEdit>
#include <QPushButton>

// The controls of the leaderboard window as they are created at each opening, on a panel that fills the
// window's client area. Closing the window destroys the panel and every control on it.
class Form3Controls : public QWidget
{
    Q_OBJECT
public:
    static const QString Congratulation; // Labt's caption when a name is asked for

    explicit Form3Controls(QWidget *window);

    Label Labt { this };
    QLineEdit Text1 { this }; // takes only names the leaderboard file can hold
    QPushButton Command1 { this };
    ControlArray<Label> Label1 { this }; // the names of the list
    ControlArray<Label> Label2 { this }; // the scores of the list
};

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaderboard/Form3Controls.h"

#include "controls/PlainWindow.h"
#include "leaderboard/NameValidator.h"
#include "platform/SongFont.h"

const QString Form3Controls::Congratulation = QStringLiteral("恭喜恭喜!您上榜了。您的大名:");

Form3Controls::Form3Controls(QWidget *window)
    : QWidget(window)
{
    setGeometry(window->rect());

    Labt.setGeometry(32, 24, 209, 25);
    Labt.setText(Congratulation);
    Labt.setFont(SongFont::font(9));
    Labt.setAlignment(Qt::AlignCenter);
    setWhiteBackground(Labt);
    QPalette red = Labt.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Labt.setPalette(red);

    Text1.setGeometry(32, 48, 217, 25);
    Text1.setValidator(new NameValidator(&Text1));

    Command1.setGeometry(256, 48, 41, 25);
    Command1.setText(QStringLiteral("确认"));
    // Return and Enter press the focused button, as Space does; outside a dialog Qt leaves them to the window.
    Command1.setAutoDefault(true);

    Label1(0).setGeometry(32, 88, 81, 25);
    Label1(0).setText(QStringLiteral("Label1"));
    setWhiteBackground(Label1(0));
    Label2(0).setGeometry(160, 88, 89, 25);
    Label2(0).setText(QStringLiteral("Label2"));
    setWhiteBackground(Label2(0));
}

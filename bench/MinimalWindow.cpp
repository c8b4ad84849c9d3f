// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt Widgets program with a window: the floor against which the game's start-up is measured.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QLabel label(QStringLiteral("Hello"), &window);
    window.show();
    return app.exec();
}

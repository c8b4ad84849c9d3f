// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt Widgets program with a window of the game window's size: the floor against which the game's
// start-up and memory are measured.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(640, 447);
    QLabel label(QStringLiteral("Hello"), &window);
    window.show();
    return app.exec();
}

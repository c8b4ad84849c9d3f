// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Label.h"

#include <QPointer>
#include <QWidget>

class WindowGate;

// The instructions window, created afresh at each opening and deleted when it closes. It is a window of its
// own, not a child of the game window, so disabling the game window leaves it usable; it never outlives the game
// window, whose gate it holds while it is open.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    // Opens the window without waiting; the game window takes no input until it closes and no other window
    // holds gameWindow.
    static void Show(WindowGate &gameWindow);

    Label Label1 { this }; // the text

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Form1(WindowGate &gameWindow);

    void Form_Load();
    void Form_Unload();

    QPointer<WindowGate> m_gameWindow;
};

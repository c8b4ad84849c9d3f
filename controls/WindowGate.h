// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Decides when a window takes input again while other windows are open over it: each of those holds the gate
// while it is open, and the window is enabled only when none holds it any more. Closing one of two windows
// therefore leaves the window disabled until the other closes too. The window is disabled for the system as well
// where it has a state of its own (Windows). The gate is a child of its window.
class WindowGate : public QObject
{
    Q_OBJECT
public:
    explicit WindowGate(QWidget &window);
    ~WindowGate() override;

    // Disables the window until holder lets go; holding again while holding counts once.
    void hold(QObject &holder);
    // Lets go of the gate, which enables the window when no other holder is left; a holder that is destroyed
    // lets go by itself.
    void release(QObject &holder);
    bool isHeld() const { return !m_holders.isEmpty(); }
    QWidget &window() const { return m_window; }

private:
    void letGo(QObject *holder);

    QWidget &m_window;
    QList<QObject *> m_holders;
};

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/WindowGate.h"

#include <QWidget>

WindowGate::WindowGate(QWidget &window)
    : QObject(&window)
    , m_window(window)
{ }

// A holder destroyed with the gate, as the instructions are with the game window, finds no gate to let go of.
WindowGate::~WindowGate()
{
    for (QObject *holder : std::as_const(m_holders))
        disconnect(holder, &QObject::destroyed, this, &WindowGate::letGo);
}

void WindowGate::hold(QObject &holder)
{
    if (!m_holders.contains(&holder)) {
        m_holders.append(&holder);
        connect(&holder, &QObject::destroyed, this, &WindowGate::letGo);
    }
    m_window.setEnabled(false);
}

void WindowGate::release(QObject &holder)
{
    disconnect(&holder, &QObject::destroyed, this, &WindowGate::letGo);
    letGo(&holder);
}

void WindowGate::letGo(QObject *holder)
{
    if (m_holders.removeAll(holder) > 0 && m_holders.isEmpty())
        m_window.setEnabled(true);
}

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/WindowGate.h"

#include "platform/NativeWindow.h"

#include <QWidget>
#include <QWindow>

namespace {

// Qt's state, and the system's where it has one of its own.
void setWindowEnabled(QWidget &window, bool enabled)
{
    window.setEnabled(enabled);
    if (QWindow *native = window.windowHandle())
        NativeWindow::setSystemEnabled(*native, enabled);
}

} // namespace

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
    setWindowEnabled(m_window, false);
}

void WindowGate::release(QObject &holder)
{
    disconnect(&holder, &QObject::destroyed, this, &WindowGate::letGo);
    letGo(&holder);
}

void WindowGate::letGo(QObject *holder)
{
    if (m_holders.removeAll(holder) > 0 && m_holders.isEmpty())
        setWindowEnabled(m_window, true);
}

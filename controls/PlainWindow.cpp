// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/PlainWindow.h"

#include "controls/WindowPlacement.h"
#include "platform/SongFont.h"

#include <QWidget>
#include <QWindow>

void makePlainWindow(QWidget &window, const QString &caption, QSize clientSize)
{
    window.setWindowTitle(caption);
    window.setWindowFlags(fixedFrame | Qt::Dialog);
    window.setFixedSize(clientSize);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    QFont font = SongFont::font(9);
    font.setBold(false);
    window.setFont(font);
    setWhiteBackground(window);
}

void showOwnedBy(QWidget &window, QWidget &owner)
{
    // winId() creates the native window; without it windowHandle() is null for a window never
    // shown.
    window.winId();
    owner.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
    window.show();
    // The keeper acts only on an exposed window; if it is not exposed yet, its event filter tries
    // again on expose.
    keepOnScreen(window);
}

void setWhiteBackground(QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    // Without this a child widget would not paint the palette's Window colour at all.
    widget.setAutoFillBackground(true);
}

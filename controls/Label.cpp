// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Label.h"

#include <QMouseEvent>

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::copyFrom(const Label &other)
{
    // The text format needs no copying, since the constructor sets it on every Label.
    setText(other.text());
    // Relative to the parent: under the same one, the copy covers the original until moved.
    setGeometry(other.geometry());
    setPalette(other.palette());
    setAutoFillBackground(other.autoFillBackground());
    setFont(other.font());
    setAlignment(other.alignment());
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

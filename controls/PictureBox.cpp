// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(int id, const QPixmap &picture)
{
    m_pictureId = id;
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
}

void PictureBox::copyFrom(const PictureBox &other)
{
    m_pictureId = other.m_pictureId;
    setPixmap(other.pixmap());
    setGeometry(other.geometry());
    setToolTip(other.toolTip());
}

// QLabel would grey the picture out while the window is disabled behind another window.
void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_doubleClicked = false;
    event->accept();
}

// QWidget would hand the second press to mousePressEvent, and its release would click again.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_doubleClicked = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool second = std::exchange(m_doubleClicked, false);
    if (!second && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

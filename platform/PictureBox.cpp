/*
 * Shows a pixmap unscaled in a label sized to it and emits clicked when the left button is
 * released inside.
 */
#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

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
    // Device pixels are divided by the pixmap's ratio: 200 by 100 at ratio 2 gives a 100 by 50
    // widget.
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
    // Accepted so that the matching release comes here too.
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

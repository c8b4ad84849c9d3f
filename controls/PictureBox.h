// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A borderless picture box: shows its picture unscaled at its top-left corner and takes the picture's size.
// Until it has a picture it keeps the size it was given. A left click on it emits clicked(); the press never
// reaches the window below. A double-click is one click, as on Windows: the
// second press, which Qt reports as a double-click from the events' time stamps, raises no second clicked().
// The picture looks the same whether or not its window takes input.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);

    void setPicture(int id, const QPixmap &picture);
    int pictureId() const { return m_pictureId; } // 0 while it has no picture
    void copyFrom(const PictureBox &other); // picture, position, size, tooltip; not the visibility

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_pictureId = 0;
    bool m_doubleClicked = false; // the button is down for the second press of a double-click
};

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A caption on a window, always plain text (a typed name such as "<b>" shows as typed). It takes mouse presses
// without reacting, so a press on it never reaches the window.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    void copyFrom(const Label &other); // caption, position, size, colours, font, alignment; not the visibility

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

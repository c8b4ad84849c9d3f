// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// The catalogue of built-in texts, pictures and sounds. Every call fetches the resource afresh from the data
// compiled into the program; a missing id yields a null string, a null pixmap or an empty byte array.
// Pictures keep their size in logical pixels; on a screen of more than one device pixel per logical pixel they
// come from rasters drawn at twice the size, so they stay crisp. A built-in picture needs no decoding: it is
// drawn from the rows the build stored in the program in the screen's own form.
class Resources
{
public:
    // root: where the catalogue lives; tests point it at a folder of their own. pixelRatio: device pixels per
    // logical pixel of the screen; by default the highest of the application's screens.
    explicit Resources(QString root = QStringLiteral(":/pomelund"), qreal pixelRatio = 0);

    QString string(int id) const;
    QPixmap picture(int id) const;
    QByteArray sound(int id) const; // the whole RIFF file, header included
    QPixmap icon() const; // the program's 32 x 32 icon
    // Gives back the memory of the built-in pictures drawn so far: a picture on the screen needs its pixels again
    // only when it is drawn again, and then they are read in again from the program's file.
    void releasePictures() const;

private:
    QPixmap bitmap(const QString &name) const;

    QString m_root;
    qreal m_pixelRatio;
};

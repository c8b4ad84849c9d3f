// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "resources/BmpDecoder.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>

// The catalogue of built-in texts, pictures and sounds. Every call fetches the resource afresh from the data
// compiled into the program; a missing id yields a null string, a null pixmap or an empty byte array.
// Pictures keep their size in logical pixels; on a screen of more than one device pixel per logical pixel they
// come from rasters drawn at twice the size, so they stay crisp.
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
    // Decodes every picture once, so that Qt's pixmap cache holds them all before a board or scene needs one.
    // On a dense screen the scenes are left out: four of them would take 12 MiB, so only the scene last shown
    // is kept, and another is decoded when it is first asked for.
    void decodeAllPictures() const;
    // Decodes a part of scene id ahead of its showing, so that whatever shows it first does not wait for it and
    // no step takes long: ScenePreparationSteps calls decode all of it. Only a dense screen's scenes need it:
    // what is decoded is kept beside the scene shown until picture() is asked for it, which decodes what is
    // left.
    void prepareScene(int id) const;
    static constexpr int ScenePreparationSteps = 4;

private:
    QPixmap bitmap(const QString &name) const;
    QPixmap sharpScene(int id) const;
    bool keepsOneScene() const { return m_pixelRatio > 1; }

    QString m_root;
    qreal m_pixelRatio;
    mutable int m_sceneId = 0;
    mutable QPixmap m_scene;
    struct SceneInPreparation
    {
        int id = 0;
        BmpPicture source;
        QImage image;
        int rows = 0; // decoded from the top
    };
    mutable SceneInPreparation m_nextScene;
};

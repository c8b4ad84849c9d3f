// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QStringView>

// The pictures as they are placed in the program: the BMPs of the catalogue, registered under :/pomelund before
// main runs, and beside them each picture's rows as the screen takes them (QImage::Format_RGB32, top-down).

// The picture at a BMP's path in the catalogue (":/pomelund/bitmap@2x/200.bmp"), of pixelRatio device pixels
// to the logical pixel, drawn straight from the program's own read-only pages: nothing is decoded or copied,
// and the system may drop the pages and read them again from the program's file. Null for any other path.
QImage storedPicture(QStringView path, qreal pixelRatio);

// Gives back the pages of every stored picture the program has touched: a picture drawn again is read in again
// from the program's file.
void releaseStoredPictures();

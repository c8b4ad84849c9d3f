// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The one BMP form the build's rasterizer writes, uncompressed 24-bit rows without palette, bottom-up, decoded
// straight from bytes held in memory into a 32-bit image the screen takes as it is. Any other form, and a file
// cut short, are refused: the picture is null.
class BmpPicture
{
public:
    BmpPicture() = default; // null
    BmpPicture(const uchar *data, qint64 size);

    bool isNull() const { return m_pixels == nullptr; }
    QSize size() const { return { m_width, m_height }; }
    // A 32-bit image of the picture's size, its pixels not yet decoded.
    QImage blankImage() const;
    // Decodes the rows first to first + count - 1 (top-down) into image, one of blankImage()'s.
    void decodeRows(QImage &image, int first, int count) const;
    QImage decode() const; // all rows at once

private:
    const uchar *m_pixels = nullptr;
    qint64 m_rowBytes = 0;
    int m_width = 0;
    int m_height = 0;
};

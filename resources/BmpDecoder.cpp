// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/BmpDecoder.h"

#include <QtEndian>

namespace {
// Checks a BMP's headers once, in the constructor, and keeps a pointer into the caller's bytes,
// which must outlive the picture. A failed check leaves the members at their defaults, the null
// picture. Decoding relies on those checks and turns the stored rows into 32-bit pixels, all at
// once or a range at a time.
constexpr qint64 FileHeaderBytes = 14;
constexpr qint64 InfoHeaderBytes = 40;
constexpr int MaxSide = 8192;
} // namespace

BmpPicture::BmpPicture(const uchar *data, qint64 size)
{
    if (data == nullptr || size < FileHeaderBytes + InfoHeaderBytes || data[0] != 'B' || data[1] != 'M')
        return;
    const uchar *info = data + FileHeaderBytes;
    const quint32 pixelsAt = qFromLittleEndian<quint32>(data + 10);
    const qint32 width = qFromLittleEndian<qint32>(info + 4);
    const qint32 height = qFromLittleEndian<qint32>(info + 8);
    const quint16 bitsPerPixel = qFromLittleEndian<quint16>(info + 14);
    const quint32 compression = qFromLittleEndian<quint32>(info + 16);
    if (qFromLittleEndian<quint32>(info) < InfoHeaderBytes || bitsPerPixel != 24 || compression != 0)
        return;
    // A negative height marks rows stored top-down, which decodeRows() does not handle.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return;
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15, and 18 / 4 * 4 gives 16.
    const qint64 rowBytes = (3 * qint64(width) + 3) / 4 * 4;
    if (pixelsAt < FileHeaderBytes + InfoHeaderBytes || pixelsAt + rowBytes * height > size)
        return;
    m_pixels = data + pixelsAt;
    m_rowBytes = rowBytes;
    m_width = width;
    m_height = height;
}

QImage BmpPicture::blankImage() const
{
    return isNull() ? QImage() : QImage(m_width, m_height, QImage::Format_RGB32);
}

void BmpPicture::decodeRows(QImage &image, int first, int count) const
{
    // Rows outside the picture are clipped: first -2 with count 5 decodes rows 0 to 2.
    const int end = std::min(first + count, m_height);
    for (int y = std::max(first, 0); y < end; ++y) {
        // The top row is stored last: with height 3, y 0 reads stored row 2.
        const uchar *source = m_pixels + m_rowBytes * (m_height - 1 - y);
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < m_width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
}

QImage BmpPicture::decode() const
{
    QImage image = blankImage();
    if (!image.isNull())
        decodeRows(image, 0, m_height);
    return image;
}

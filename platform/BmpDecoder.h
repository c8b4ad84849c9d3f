// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// Decodes the one BMP form the build's rasterizer writes, uncompressed 24-bit rows without palette, bottom-up,
// straight from bytes held in memory into a 32-bit image the screen takes as it is. Any other form, and a file
// cut short, yield a null image.
QImage decodeBmp(const uchar *data, qint64 size);

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time converter: writes the program icon, rasterized as a BMP for the game, as the PNG that desktops
// look up in the icon theme. The pixels stay exactly as the game shows them.
//
//   pomelund_bmp_to_png IN.bmp OUT.png
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pomelund_bmp_to_png IN.bmp OUT.png\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]), "BMP");
    if (image.isNull()) {
        std::fprintf(stderr, "pomelund_bmp_to_png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "pomelund_bmp_to_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

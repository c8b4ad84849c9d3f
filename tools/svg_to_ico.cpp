// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time converter: draws the program icon's SVG at each size Windows asks an .exe for (the taskbar, the
// Start menu, Explorer's views, dense screens) and writes them as one .ico file, each image stored as a PNG.
//
//   pomelund_svg_to_ico IN.svg OUT.ico
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

constexpr int Sizes[] = { 16, 20, 24, 32, 40, 48, 64, 256 };

int fail(const char *message, const QString &path)
{
    std::fprintf(stderr, "pomelund_svg_to_ico: %s %s\n", message, qPrintable(path));
    return 1;
}

QByteArray png(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void append16(QByteArray &out, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void append32(QByteArray &out, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: pomelund_svg_to_ico IN.svg OUT.ico\n");
        return 2;
    }
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid())
        return fail("cannot read the SVG", args[0]);

    // ICONDIR, then one ICONDIRENTRY per image, then the images; a width or height of 0 means 256.
    constexpr int Count = int(std::size(Sizes));
    QList<QByteArray> images;
    for (const int size : Sizes)
        images << png(renderer, size);
    QByteArray ico;
    append16(ico, 0);
    append16(ico, 1);
    append16(ico, Count);
    quint32 offset = 6 + 16 * Count;
    for (int i = 0; i < Count; ++i) {
        ico.append(char(Sizes[i] % 256));
        ico.append(char(Sizes[i] % 256));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        append16(ico, 1); // colour planes
        append16(ico, 32); // bits per pixel
        append32(ico, quint32(images[i].size()));
        append32(ico, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        ico += image;

    QFile output(args[1]);
    if (!output.open(QIODevice::WriteOnly) || output.write(ico) != ico.size() || !output.flush())
        return fail("cannot write", args[1]);
    return 0;
}

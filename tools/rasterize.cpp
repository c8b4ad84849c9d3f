// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time rasterizer: draws one SVG at its exact pixel size, times SCALE, into a 24-bit uncompressed
// bottom-up BMP, and the same picture as the screen takes it: 32-bit rows, top-down, as QImage::Format_RGB32 lays
// them out, with nothing before or after them. SCALE 1 makes the pictures the game draws; SCALE 2 makes them for
// screens of twice the density.
//
//   pomelund_rasterize SCALE IN.svg OUT.bmp OUT.rgb32 WIDTH HEIGHT            the whole drawing
//   pomelund_rasterize SCALE IN.svg OUT.bmp OUT.rgb32 WIDTH HEIGHT X Y W H    a speaking face: the drawing with
//                                                                             its layer "mouth-open" shown
//                                                                             instead of "mouth-closed", cut
//                                                                             out at X, Y, W x H
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "pomelund_rasterize: %s\n", qPrintable(message));
    return 1;
}

QString dimensions(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QDomElement elementWithId(const QDomElement &root, const QString &id)
{
    if (root.attribute(QStringLiteral("id")) == id)
        return root;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (const QDomElement found = elementWithId(child, id); !found.isNull())
            return found;
    }
    return {};
}

// Swaps the closed mouth for the open one; both layers must exist.
bool openMouth(QByteArray &svg)
{
    QDomDocument document;
    if (!document.setContent(svg))
        return false;
    QDomElement open = elementWithId(document.documentElement(), QStringLiteral("mouth-open"));
    QDomElement closed = elementWithId(document.documentElement(), QStringLiteral("mouth-closed"));
    if (open.isNull() || closed.isNull())
        return false;
    open.setAttribute(QStringLiteral("display"), QStringLiteral("inline"));
    closed.setAttribute(QStringLiteral("display"), QStringLiteral("none"));
    svg = document.toByteArray();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() != 6 && args.size() != 10)
        return fail(QStringLiteral("usage: SCALE IN.svg OUT.bmp OUT.rgb32 WIDTH HEIGHT [X Y W H]"));
    const int scale = args.takeFirst().toInt();

    QFile input(args[0]);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + args[0]);
    QByteArray svg = input.readAll();
    const bool face = args.size() == 9;
    if (face && !openMouth(svg))
        return fail(args[0] + QStringLiteral(" has no layers \"mouth-open\" and \"mouth-closed\""));

    QSvgRenderer renderer(svg);
    const QSize size(args[3].toInt(), args[4].toInt());
    if (!renderer.isValid())
        return fail(args[0] + QStringLiteral(" is not a valid SVG"));
    if (renderer.defaultSize() != size)
        return fail(
            QStringLiteral("%1 is %2, expected %3").arg(args[0], dimensions(renderer.defaultSize()), dimensions(size)));

    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size * scale));
    painter.end();

    if (face)
        image = image.copy(
            args[5].toInt() * scale, args[6].toInt() * scale, args[7].toInt() * scale, args[8].toInt() * scale);
    if (!image.convertToFormat(QImage::Format_RGB888).save(args[1], "BMP"))
        return fail(QStringLiteral("cannot write ") + args[1]);
    QFile rows(args[2]);
    const auto bytes = qint64(image.sizeInBytes());
    if (!rows.open(QIODevice::WriteOnly)
        || rows.write(reinterpret_cast<const char *>(image.constBits()), bytes) != bytes || !rows.flush())
        return fail(QStringLiteral("cannot write ") + args[2]);
    return 0;
}

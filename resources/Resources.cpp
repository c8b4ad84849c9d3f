// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Resources.h"

#include "resources/PictureData.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A built-in picture as it is stored; one in a folder of files, as tests keep their own, read by Qt's reader.
QPixmap readPicture(const QString &path, qreal pixelRatio)
{
    QImage image = storedPicture(path, pixelRatio);
    if (image.isNull()) {
        image = QImage(path, "BMP");
        image.setDevicePixelRatio(pixelRatio);
    }
    return QPixmap::fromImage(image);
}

} // namespace

Resources::Resources(QString root, qreal pixelRatio)
    : m_root(std::move(root))
    , m_pixelRatio(pixelRatio > 0  ? pixelRatio
              : qGuiApp != nullptr ? qGuiApp->devicePixelRatio()
                                   : 1)
{ }

// The string table holds one "id<TAB>text" line per string, in UTF-8.
QString Resources::string(int id) const
{
    const QString table = QString::fromUtf8(readAll(m_root + QStringLiteral("/strings.txt")));
    const QString key = QString::number(id) + QLatin1Char('\t');
    for (const QStringView line : QStringView(table).split(QLatin1Char('\n'))) {
        if (line.startsWith(key))
            return line.mid(key.size()).toString();
    }
    return {};
}

QPixmap Resources::picture(int id) const
{
    return bitmap(QStringLiteral("%1.bmp").arg(id));
}

QByteArray Resources::sound(int id) const
{
    return readAll(m_root + QStringLiteral("/sounds/%1.wav").arg(id));
}

QPixmap Resources::icon() const
{
    return bitmap(QStringLiteral("icon.bmp"));
}

void Resources::releasePictures() const
{
    releaseStoredPictures();
}

QPixmap Resources::bitmap(const QString &name) const
{
    if (m_pixelRatio > 1) {
        if (QPixmap sharp = readPicture(m_root + QStringLiteral("/bitmap@2x/") + name, 2); !sharp.isNull())
            return sharp;
    }
    return readPicture(m_root + QStringLiteral("/bitmap/") + name, 1);
}

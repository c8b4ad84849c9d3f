// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Resources.h"

#include "resources/ResourceIds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool isScene(int id)
{
    return id >= ResourceId::SceneBase && id < ResourceId::FaceBase;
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
    if (!isScene(id) || !keepsOneScene())
        return bitmap(QStringLiteral("%1.bmp").arg(id));
    if (id != m_sceneId) {
        // Kept here rather than in Qt's pixmap cache, which would keep every scene ever shown.
        m_scene = QPixmap();
        QImage sharp(m_root + QStringLiteral("/bitmap@2x/%1.bmp").arg(id), "BMP");
        if (sharp.isNull()) {
            m_scene = bitmap(QStringLiteral("%1.bmp").arg(id));
        } else {
            m_scene = QPixmap::fromImage(std::move(sharp));
            m_scene.setDevicePixelRatio(2);
        }
        m_sceneId = id;
    }
    return m_scene;
}

QByteArray Resources::sound(int id) const
{
    return readAll(m_root + QStringLiteral("/sounds/%1.wav").arg(id));
}

QPixmap Resources::icon() const
{
    return bitmap(QStringLiteral("icon.bmp"));
}

void Resources::decodeAllPictures() const
{
    const QString folder = m_root + (m_pixelRatio > 1 ? QStringLiteral("/bitmap@2x/") : QStringLiteral("/bitmap/"));
    QStringList names = QDir(folder).entryList(QDir::Files);
    if (keepsOneScene())
        names.removeIf([](const QString &name) { return isScene(name.section(u'.', 0, 0).toInt()); });
    // Room for all of them, 32 bits a pixel, or the cache would drop the first ones again on a dense screen.
    qint64 bytes = 0;
    for (const QString &name : names) {
        const QSize size = QImageReader(folder + name).size();
        bytes += 4 * qint64(size.width()) * size.height();
    }
    QPixmapCache::setCacheLimit(std::max<int>(QPixmapCache::cacheLimit(), int(bytes / 1024) + 1024));
    for (const QString &name : names)
        bitmap(name);
}

QPixmap Resources::bitmap(const QString &name) const
{
    if (m_pixelRatio > 1) {
        QPixmap sharp(m_root + QStringLiteral("/bitmap@2x/") + name, "BMP");
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QPixmap(m_root + QStringLiteral("/bitmap/") + name, "BMP");
}

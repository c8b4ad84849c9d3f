// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Resources.h"

#include "platform/core/ResidentMemory.h"
#include "resources/BmpDecoder.h"
#include "resources/PictureData.h"
#include "resources/ResourceIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QResource>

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

// A compiled-in picture, read in place from its uncompressed bytes; null for a picture in a folder of files, as
// tests keep their own.
BmpPicture compiledPicture(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return { resource.data(), resource.size() };
}

// A picture in a folder of files is left to Qt's reader.
QImage readPicture(const QString &path)
{
    if (QImage image = compiledPicture(path).decode(); !image.isNull())
        return image;
    return QImage(path, "BMP");
}

QPixmap toPixmap(QImage image, qreal pixelRatio)
{
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

// Once decoded, a picture is kept in Qt's pixmap cache under its path.
QPixmap cachedPicture(const QString &path, qreal pixelRatio)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    QImage image = readPicture(path);
    if (image.isNull())
        return {};
    pixmap = toPixmap(std::move(image), pixelRatio);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace

Resources::Resources(QString root, qreal pixelRatio)
    : m_root(std::move(root))
    , m_pixelRatio(pixelRatio > 0  ? pixelRatio
              : qGuiApp != nullptr ? qGuiApp->devicePixelRatio()
                                   : 1)
{
    // A picture of a dense screen's scene is 3 MiB: one freed at a level change must not stay resident.
    ResidentMemory::keepLargeBlocksApart();
}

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
        if (id == m_nextScene.id) {
            m_nextScene.source.decodeRows(m_nextScene.image, m_nextScene.rows, m_nextScene.image.height());
            m_scene = toPixmap(std::move(m_nextScene.image), 2);
            m_nextScene = {};
            ResidentMemory::releaseFilePages(pictureData());
        } else {
            m_scene = sharpScene(id);
        }
        m_sceneId = id;
    }
    return m_scene;
}

void Resources::prepareScene(int id) const
{
    if (!isScene(id) || !keepsOneScene() || id == m_sceneId)
        return;
    if (id != m_nextScene.id) {
        const BmpPicture source = compiledPicture(m_root + QStringLiteral("/bitmap@2x/%1.bmp").arg(id));
        if (source.isNull())
            return;
        m_nextScene = { id, source, source.blankImage(), 0 };
    }
    const int band = (m_nextScene.image.height() + ScenePreparationSteps - 1) / ScenePreparationSteps;
    m_nextScene.source.decodeRows(m_nextScene.image, m_nextScene.rows, band);
    m_nextScene.rows += band;
    // The rows decoded are needed no more: the pages they came from would stay resident through the pause.
    ResidentMemory::releaseFilePages(pictureData());
}

QPixmap Resources::sharpScene(int id) const
{
    QImage sharp = readPicture(m_root + QStringLiteral("/bitmap@2x/%1.bmp").arg(id));
    ResidentMemory::releaseFilePages(pictureData());
    if (sharp.isNull())
        return bitmap(QStringLiteral("%1.bmp").arg(id));
    return toPixmap(std::move(sharp), 2);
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
    // Room for all of them, or the cache would drop the first ones again on a dense screen: a picture of 24 bits
    // a pixel takes a third more room at 32.
    qint64 bytes = 0;
    for (const QString &name : names)
        bytes += QFileInfo(folder + name).size() * 4 / 3;
    QPixmapCache::setCacheLimit(std::max<int>(QPixmapCache::cacheLimit(), int(bytes / 1024) + 1024));
    for (const QString &name : names)
        bitmap(name);
    // Each picture is now in the cache; the bytes it came from are needed no more.
    ResidentMemory::releaseFilePages(pictureData());
}

QPixmap Resources::bitmap(const QString &name) const
{
    if (m_pixelRatio > 1) {
        if (QPixmap sharp = cachedPicture(m_root + QStringLiteral("/bitmap@2x/") + name, 2); !sharp.isNull())
            return sharp;
    }
    return cachedPicture(m_root + QStringLiteral("/bitmap/") + name, 1);
}

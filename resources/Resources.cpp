// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Resources.h"

#include "platform/core/ResidentMemory.h"
#include "resources/PictureData.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <algorithm>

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

// Where the built-in sounds lie in the program, uncompressed (resources/CMakeLists.txt): from the first byte of
// any to the last.
QByteArrayView builtInSounds()
{
    static const QByteArrayView sounds = [] {
        const char *begin = nullptr;
        const char *end = nullptr;
        for (int id = ResourceId::WordSoundBase; id <= ResourceId::NoPlaceSound; ++id) {
            const QResource sound(QStringLiteral(":/pomelund/sounds/%1.wav").arg(id));
            const auto *data = reinterpret_cast<const char *>(sound.data());
            if (data == nullptr || sound.compressionAlgorithm() != QResource::NoCompression)
                continue;
            begin = begin == nullptr ? data : std::min(begin, data);
            end = std::max(end, data + sound.size());
        }
        return QByteArrayView(begin, end);
    }();
    return sounds;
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

// The caller's own copy. The built-in sounds' pages go back to the system once it is read: all of them, as reading
// one maps the pages around it too.
QByteArray Resources::sound(int id) const
{
    const QByteArray wav = readAll(m_root + QStringLiteral("/sounds/%1.wav").arg(id));
    ResidentMemory::releaseFilePages(builtInSounds());
    return wav;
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

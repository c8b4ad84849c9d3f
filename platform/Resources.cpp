/*
 * Turns each request into a path below m_root and loads what lies there: texts and sounds as bytes
 * through readAll(), pictures through QPixmap's own loader. Only the root is kept between calls.
 */
#include "platform/Resources.h"

#include <QFile>

namespace {

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened gives an empty array, so string() finds no matching line and
    // returns a null string.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

Resources::Resources(QString root)
    : m_root(std::move(root))
{ }

// The string table holds one "id<TAB>text" line per string, in UTF-8.
QString Resources::string(int id) const
{
    const QString table = QString::fromUtf8(readAll(m_root + QStringLiteral("/strings.txt")));
    // The tab is part of the key: id 1 must match "1<TAB>" and not the line of id 12. With
    // duplicate ids the first line wins.
    const QString key = QString::number(id) + QLatin1Char('\t');
    for (const QStringView line : QStringView(table).split(QLatin1Char('\n'))) {
        if (line.startsWith(key))
            return line.mid(key.size()).toString();
    }
    return {};
}

QPixmap Resources::picture(int id) const
{
    return QPixmap(m_root + QStringLiteral("/bitmap/%1.bmp").arg(id), "BMP");
}

QByteArray Resources::sound(int id) const
{
    return readAll(m_root + QStringLiteral("/sounds/%1.wav").arg(id));
}

QPixmap Resources::icon() const
{
    return QPixmap(m_root + QStringLiteral("/icon.bmp"), "BMP");
}

#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// The catalogue of built-in texts, pictures and sounds. Every call fetches the resource afresh from the data
// compiled into the program; a missing id yields a null string, a null pixmap or an empty byte array.
class Resources
{
public:
    // root: where the catalogue lives; tests point it at a folder of their own.
    explicit Resources(QString root = QStringLiteral(":/pomelund"));

    QString string(int id) const;
    QPixmap picture(int id) const;
    QByteArray sound(int id) const; // the whole RIFF file, header included
    QPixmap icon() const; // the program's 32 x 32 icon

private:
    QString m_root;
};

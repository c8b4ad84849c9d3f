// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/GbkCodec.h"

#include <cerrno>
#include <iconv.h>

// The C library's converter (glibc's GBK module, loaded when first asked for): Qt's own GBK path goes through
// ICU, whose converter and data would stay mapped for a few names. Each text is converted whole: a text that
// ends inside a two-byte character is an error, not a character left pending.
namespace {

// Converts size bytes at input from one encoding to another, or nothing when a byte sequence or a character
// has no place in the target.
std::optional<QByteArray> convert(const char *to, const char *from, const char *input, size_t size)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == iconv_t(-1))
        return std::nullopt;
    // Two bytes of GBK at most for one UTF-16 unit, and two of UTF-16 for one byte of GBK.
    QByteArray output(qsizetype(2 * size), Qt::Uninitialized);
    char *in = const_cast<char *>(input);
    char *out = output.data();
    size_t left = size;
    size_t room = size_t(output.size());
    const bool whole = iconv(converter, &in, &left, &out, &room) != size_t(-1) && left == 0;
    iconv_close(converter);
    if (!whole)
        return std::nullopt;
    output.truncate(out - output.data());
    return output;
}

} // namespace

std::optional<QString> GbkCodec::decode(QByteArrayView bytes)
{
    const std::optional<QByteArray> units = convert("UTF-16LE", "GBK", bytes.data(), size_t(bytes.size()));
    if (!units)
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(units->constData()), units->size() / 2);
}

std::optional<QByteArray> GbkCodec::encode(QStringView text)
{
    return convert("GBK", "UTF-16LE", reinterpret_cast<const char *>(text.utf16()), size_t(text.size()) * 2);
}

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/GbkCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

// Qt's converters, backed by ICU on Debian. Stateless: a text that ends inside a two-byte character is an error,
// not a character left pending.
namespace {

constexpr auto Gbk = "GBK";
constexpr auto WholeText = QStringConverter::Flag::Stateless;

} // namespace

std::optional<QString> GbkCodec::decode(QByteArrayView bytes)
{
    QStringDecoder decoder(Gbk, WholeText);
    QString text = decoder.decode(bytes);
    if (!decoder.isValid() || decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> GbkCodec::encode(QStringView text)
{
    QStringEncoder encoder(Gbk, WholeText);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

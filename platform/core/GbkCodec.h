// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The leaderboard file's text encoding, GBK (code page 936). Each text is converted whole: bytes that end inside
// a two-byte character, or a character GBK lacks, make the conversion fail instead of being replaced.
namespace GbkCodec {

std::optional<QString> decode(QByteArrayView bytes);
std::optional<QByteArray> encode(QStringView text);

} // namespace GbkCodec

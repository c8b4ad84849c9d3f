// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/WavFormat.h"

#include <QtEndian>

namespace {

// Walks the chunks of a WAVE file held in memory and takes out the sample format and the place of
// the samples; count and duration are then worked out from those fields alone. The two
// little-endian readers check no bounds, so the caller must first make sure the bytes are there.
quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

qint64 WavFormat::sampleCount() const
{
    // One sample of every channel: 16-bit stereo gives 2 * 2 = 4, so 400 data bytes count as 100.
    // Fewer than 8 bits give 0, hence the test before dividing.
    const int frameBytes = channels * (bitsPerSample / 8);
    return frameBytes > 0 ? dataBytes / frameBytes : 0;
}

double WavFormat::durationMs() const
{
    return sampleRate > 0 ? 1000.0 * double(sampleCount()) / sampleRate : 0.0;
}

bool WavFormat::isMono8Bit(int rate) const
{
    return audioFormat == 1 && channels == 1 && bitsPerSample == 8 && sampleRate == rate && dataBytes > 0;
}

std::optional<WavFormat> readWavFormat(const QByteArray &wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavFormat format;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qint64 size = le32(wav, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= wav.size()) {
            format.audioFormat = le16(wav, body);
            format.channels = le16(wav, body + 2);
            format.sampleRate = int(le32(wav, body + 4));
            format.bitsPerSample = le16(wav, body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // A size running past the end is cut to the bytes present: 1000 with 600 left gives
            // 600.
            format.dataBytes = std::min<qint64>(size, wav.size() - body);
            format.dataOffset = body;
            return format;
        }
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return std::nullopt;
}

#pragma once

#include <QByteArray>
#include <optional>

// The format chunk and the sample data size of a RIFF WAVE file.
struct WavFormat
{
    int audioFormat = 0; // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;
    qsizetype dataOffset = 0; // where the samples start in the file

    qint64 sampleCount() const;
    double durationMs() const;
};

// nullopt unless wav is a RIFF WAVE file with a "fmt " chunk followed somewhere by a "data" chunk.
std::optional<WavFormat> readWavFormat(const QByteArray &wav);

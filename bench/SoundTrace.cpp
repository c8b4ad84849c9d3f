// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/SoundTrace.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>

// Decodes a WAV into samples, finds where sound begins, and slides one run of samples along
// another to find the offset with the smallest summed difference.
Samples wavSamples(const QByteArray &wav)
{
    SDL_AudioSpec fileFormat {};
    Uint8 *data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), int(wav.size())), 1, &fileFormat, &data, &length) == nullptr)
        return {};
    Samples samples;
    // Any other format leaves the result empty, but SDL's buffer is still freed below.
    if (fileFormat.format == AUDIO_U8 && fileFormat.channels == 1)
        samples.assign(data, data + length);
    SDL_FreeWAV(data);
    return samples;
}

qint64 firstSound(SampleSpan samples, qint64 from)
{
    // A start past the end becomes the end, so the search finds nothing and gives -1.
    const auto begin = samples.begin() + std::clamp<qint64>(from, 0, qint64(samples.size()));
    const auto found = std::find_if(begin, samples.end(), [](uint8_t sample) { return sample != Silence; });
    return found == samples.end() ? -1 : found - samples.begin();
}

Match locate(SampleSpan recording, SampleSpan part, qint64 from, qint64 to)
{
    const auto length = qint64(part.size());
    Match best;
    qint64 bestSum = -1;
    for (qint64 at = std::max<qint64>(from, 0); at <= to && at + length <= qint64(recording.size()); ++at) {
        qint64 sum = 0;
        // Once the sum reaches the best so far, this offset cannot win, so the rest is skipped.
        for (qint64 i = 0; i < length && (bestSum < 0 || sum < bestSum); ++i)
            sum += std::abs(int(recording[size_t(at + i)]) - int(part[size_t(i)]));
        // Strictly less, so the earliest of equal offsets is kept.
        if (bestSum < 0 || sum < bestSum) {
            bestSum = sum;
            best = { at, length > 0 ? double(sum) / double(length) : 0.0 };
        }
    }
    return best;
}

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PulseSoundPlayer.h"

#include "platform/PulseLibrary.h"
#include "platform/core/WavFormat.h"

#include <pulse/pulseaudio.h>

namespace {

constexpr pa_sample_spec Format { PA_SAMPLE_U8, 22050, 1 };
constexpr pa_usec_t TargetLatency = 40 * PA_USEC_PER_MSEC;
constexpr pa_usec_t MinimumRequest = 5 * PA_USEC_PER_MSEC;
constexpr pa_usec_t CorkDelay = 100 * PA_USEC_PER_MSEC; // after a sound: a sound soon after starts at once

// The mainloop's lock for the lifetime of a scope.
class Locked
{
public:
    explicit Locked(pa_threaded_mainloop *loop)
        : m_loop(loop)
    {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~Locked() { pa_threaded_mainloop_unlock(m_loop); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

// A state callback: whoever waits on the mainloop looks at the new state.
template <typename Object> void wake(Object *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

// A wait-mode request's limit: whoever waits on the mainloop looks at the clock.
void wakeAtLimit(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

void forget(pa_operation *operation)
{
    if (operation != nullptr)
        pa_operation_unref(operation);
}

} // namespace

PulseSoundPlayer::PulseSoundPlayer() = default;

PulseSoundPlayer::~PulseSoundPlayer()
{
    disconnect();
}

bool PulseSoundPlayer::open()
{
    if (m_loop != nullptr)
        return streamUsable();
    if (!PulseLibrary::load())
        return false;
    m_loop = pa_threaded_mainloop_new();
    if (m_loop == nullptr)
        return false;
    if (connectStream())
        return true;
    disconnect();
    return false;
}

bool PulseSoundPlayer::connectStream()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Pomelund");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Pomelund", properties);
    pa_proplist_free(properties);
    if (m_context == nullptr)
        return false;
    pa_context_set_state_callback(m_context, &wake<pa_context>, m_loop);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0)
        return false;

    Locked locked(m_loop);
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(m_loop);
    }

    m_stream = pa_stream_new(m_context, "sound", &Format, nullptr);
    if (m_stream == nullptr)
        return false;
    pa_stream_set_state_callback(m_stream, &wake<pa_stream>, m_loop);
    // A short target keeps the server's buffer, and so what a flush has to drop, small. The drain that follows
    // every sound starts one shorter than the server's prebuffer too.
    pa_buffer_attr buffer;
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = std::uint32_t(pa_usec_to_bytes(TargetLatency, &Format));
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(pa_usec_to_bytes(MinimumRequest, &Format));
    buffer.fragsize = std::uint32_t(-1);
    const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        return false;
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(m_loop);
    }
    m_corkTimer = pa_context_rttime_new(m_context, PA_USEC_INVALID, &PulseSoundPlayer::cork, this);
    m_waitTimer = pa_context_rttime_new(m_context, PA_USEC_INVALID, &wakeAtLimit, m_loop);
    return m_corkTimer != nullptr && m_waitTimer != nullptr;
}

void PulseSoundPlayer::disconnect()
{
    if (m_loop == nullptr)
        return;
    pa_threaded_mainloop_stop(m_loop);
    cancelDrain();
    for (pa_time_event *timer : { m_corkTimer, m_waitTimer }) {
        if (timer != nullptr)
            pa_threaded_mainloop_get_api(m_loop)->time_free(timer);
    }
    if (m_stream != nullptr) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context != nullptr) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    m_context = nullptr;
    m_stream = nullptr;
    m_corkTimer = nullptr;
    m_waitTimer = nullptr;
}

bool PulseSoundPlayer::streamUsable() const
{
    return m_stream != nullptr && pa_stream_get_state(m_stream) == PA_STREAM_READY;
}

void PulseSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    if (!open())
        return;
    Locked locked(m_loop);
    pa_context_rttime_restart(m_context, m_corkTimer, PA_USEC_INVALID);
    stopSound();

    const std::optional<WavFormat> format = readWavFormat(wav);
    if (!format || !format->isMono8Bit(int(Format.rate))) {
        corkStream();
        return;
    }
    // libpulse copies the samples into its own memory, which the server reads: the caller's buffer is free
    // again as soon as this returns.
    pa_stream_write(
        m_stream, wav.constData() + format->dataOffset, size_t(format->dataBytes), nullptr, 0, PA_SEEK_RELATIVE);
    forget(pa_stream_cork(m_stream, 0, nullptr, nullptr));
    m_played = false;
    m_drain = pa_stream_drain(m_stream, &PulseSoundPlayer::played, this);

    if (mode != PlayMode::Wait)
        return;
    // A server that has not reported the end by the sound's limit is not waited for: the sound is cut as a request
    // of no sound cuts it, and the game goes on.
    const pa_usec_t limit = pa_rtclock_now() + pa_usec_t(WaitLimit::of(*format).count());
    pa_context_rttime_restart(m_context, m_waitTimer, limit);
    while (!m_played && streamUsable() && pa_rtclock_now() < limit)
        pa_threaded_mainloop_wait(m_loop);
    pa_context_rttime_restart(m_context, m_waitTimer, PA_USEC_INVALID);
    if (m_played || !streamUsable())
        return;
    stopSound();
    corkStream();
    m_waitLimit.reportCut();
}

// The sound waited for is cut off; its completion no longer matters.
void PulseSoundPlayer::cancelDrain()
{
    if (m_drain == nullptr)
        return;
    pa_operation_cancel(m_drain);
    pa_operation_unref(m_drain);
    m_drain = nullptr;
}

// The server drops what it still holds of the sound before: the cut happens there, at once.
void PulseSoundPlayer::stopSound()
{
    cancelDrain();
    forget(pa_stream_flush(m_stream, nullptr, nullptr));
}

void PulseSoundPlayer::corkStream()
{
    forget(pa_stream_cork(m_stream, 1, nullptr, nullptr));
}

// The sound has been played to its end: corked soon, so that the stream stops waking the server.
void PulseSoundPlayer::played(pa_stream *, int, void *player)
{
    auto *self = static_cast<PulseSoundPlayer *>(player);
    pa_operation_unref(self->m_drain);
    self->m_drain = nullptr;
    self->m_played = true;
    pa_context_rttime_restart(self->m_context, self->m_corkTimer, pa_rtclock_now() + CorkDelay);
    pa_threaded_mainloop_signal(self->m_loop, 0);
}

void PulseSoundPlayer::cork(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *player)
{
    auto *self = static_cast<PulseSoundPlayer *>(player);
    pa_context_rttime_restart(self->m_context, self->m_corkTimer, PA_USEC_INVALID);
    self->corkStream();
}

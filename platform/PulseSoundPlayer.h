// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"
#include "platform/WaitLimit.h"

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct pa_operation;

// Plays through a Pulse-protocol sound server (PulseAudio, or PipeWire's pulse server) on one stream that lives
// as long as the player, 8-bit mono 22 050 Hz. A request flushes the stream, so the server itself drops what is
// still to be played, writes the whole sound and uncorks; 100 ms after the sound has played the stream is
// corked again, and then neither the player's thread nor the server's stream wakes up until the next request.
// Wait mode returns when the server reports the sound played to its end, or at the sound's wait limit.
class PulseSoundPlayer : public SoundPlayer
{
public:
    PulseSoundPlayer();
    ~PulseSoundPlayer() override;
    PulseSoundPlayer(const PulseSoundPlayer &) = delete;
    PulseSoundPlayer &operator=(const PulseSoundPlayer &) = delete;

    // Connects to the server (never starting one) and opens the stream; false when no server answers.
    bool open();
    void play(const QByteArray &wav, PlayMode mode) override;

private:
    bool connectStream();
    bool streamUsable() const;
    void disconnect();
    void cancelDrain();
    void stopSound();
    void corkStream();
    static void played(pa_stream *, int success, void *player);
    static void cork(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *player);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_time_event *m_corkTimer = nullptr;
    pa_time_event *m_waitTimer = nullptr; // wakes a wait-mode request at its limit
    pa_operation *m_drain = nullptr; // completes once the current sound has been played
    bool m_played = false;
    WaitLimit m_waitLimit;
};

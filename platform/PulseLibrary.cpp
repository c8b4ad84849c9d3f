// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PulseLibrary.h"

#include "platform/SharedLibrary.h"

#include <pulse/pulseaudio.h>

namespace {

// The library's own functions.
struct Functions
{
    // The types come from the header's declarations. Inside decltype the address is not evaluated,
    // so naming a function here neither calls nor links it. A new function needs a field here, a
    // lookUp line and a forwarding definition below.
    decltype(&pa_threaded_mainloop_new) threaded_mainloop_new;
    decltype(&pa_threaded_mainloop_free) threaded_mainloop_free;
    decltype(&pa_threaded_mainloop_start) threaded_mainloop_start;
    decltype(&pa_threaded_mainloop_stop) threaded_mainloop_stop;
    decltype(&pa_threaded_mainloop_lock) threaded_mainloop_lock;
    decltype(&pa_threaded_mainloop_unlock) threaded_mainloop_unlock;
    decltype(&pa_threaded_mainloop_wait) threaded_mainloop_wait;
    decltype(&pa_threaded_mainloop_signal) threaded_mainloop_signal;
    decltype(&pa_threaded_mainloop_get_api) threaded_mainloop_get_api;
    decltype(&pa_proplist_new) proplist_new;
    decltype(&pa_proplist_sets) proplist_sets;
    decltype(&pa_proplist_free) proplist_free;
    decltype(&pa_context_new_with_proplist) context_new_with_proplist;
    decltype(&pa_context_set_state_callback) context_set_state_callback;
    decltype(&pa_context_connect) context_connect;
    decltype(&pa_context_get_state) context_get_state;
    decltype(&pa_context_disconnect) context_disconnect;
    decltype(&pa_context_unref) context_unref;
    decltype(&pa_context_rttime_new) context_rttime_new;
    decltype(&pa_context_rttime_restart) context_rttime_restart;
    decltype(&pa_stream_new) stream_new;
    decltype(&pa_stream_set_state_callback) stream_set_state_callback;
    decltype(&pa_stream_connect_playback) stream_connect_playback;
    decltype(&pa_stream_get_state) stream_get_state;
    decltype(&pa_stream_disconnect) stream_disconnect;
    decltype(&pa_stream_unref) stream_unref;
    decltype(&pa_stream_flush) stream_flush;
    decltype(&pa_stream_cork) stream_cork;
    decltype(&pa_stream_write) stream_write;
    decltype(&pa_stream_drain) stream_drain;
    decltype(&pa_operation_unref) operation_unref;
    decltype(&pa_operation_cancel) operation_cancel;
    decltype(&pa_usec_to_bytes) usec_to_bytes;
    decltype(&pa_rtclock_now) rtclock_now;
};

// Yields a filled table or nothing: one failed lookup refuses the whole library, so no wrapper has
// to test its pointer.
std::optional<Functions> lookUpFunctions()
{
    // The versioned name is the one a plain runtime installation provides; the unversioned
    // libpulse.so usually comes with the development package.
    SharedLibrary library("libpulse.so.0");
    // The pointers start null, so a field left without a lookUp line stays null, and complete()
    // has no way to know of it.
    Functions functions {};
    // The string picks the function and the field gives its type. The compiler cannot check that
    // the two belong together, so a mismatched pair would build and then call the wrong function.
    library.lookUp("pa_threaded_mainloop_new", functions.threaded_mainloop_new);
    library.lookUp("pa_threaded_mainloop_free", functions.threaded_mainloop_free);
    library.lookUp("pa_threaded_mainloop_start", functions.threaded_mainloop_start);
    library.lookUp("pa_threaded_mainloop_stop", functions.threaded_mainloop_stop);
    library.lookUp("pa_threaded_mainloop_lock", functions.threaded_mainloop_lock);
    library.lookUp("pa_threaded_mainloop_unlock", functions.threaded_mainloop_unlock);
    library.lookUp("pa_threaded_mainloop_wait", functions.threaded_mainloop_wait);
    library.lookUp("pa_threaded_mainloop_signal", functions.threaded_mainloop_signal);
    library.lookUp("pa_threaded_mainloop_get_api", functions.threaded_mainloop_get_api);
    library.lookUp("pa_proplist_new", functions.proplist_new);
    library.lookUp("pa_proplist_sets", functions.proplist_sets);
    library.lookUp("pa_proplist_free", functions.proplist_free);
    library.lookUp("pa_context_new_with_proplist", functions.context_new_with_proplist);
    library.lookUp("pa_context_set_state_callback", functions.context_set_state_callback);
    library.lookUp("pa_context_connect", functions.context_connect);
    library.lookUp("pa_context_get_state", functions.context_get_state);
    library.lookUp("pa_context_disconnect", functions.context_disconnect);
    library.lookUp("pa_context_unref", functions.context_unref);
    library.lookUp("pa_context_rttime_new", functions.context_rttime_new);
    library.lookUp("pa_context_rttime_restart", functions.context_rttime_restart);
    library.lookUp("pa_stream_new", functions.stream_new);
    library.lookUp("pa_stream_set_state_callback", functions.stream_set_state_callback);
    library.lookUp("pa_stream_connect_playback", functions.stream_connect_playback);
    library.lookUp("pa_stream_get_state", functions.stream_get_state);
    library.lookUp("pa_stream_disconnect", functions.stream_disconnect);
    library.lookUp("pa_stream_unref", functions.stream_unref);
    library.lookUp("pa_stream_flush", functions.stream_flush);
    library.lookUp("pa_stream_cork", functions.stream_cork);
    library.lookUp("pa_stream_write", functions.stream_write);
    library.lookUp("pa_stream_drain", functions.stream_drain);
    library.lookUp("pa_operation_unref", functions.operation_unref);
    library.lookUp("pa_operation_cancel", functions.operation_cancel);
    library.lookUp("pa_usec_to_bytes", functions.usec_to_bytes);
    library.lookUp("pa_rtclock_now", functions.rtclock_now);
    if (!library.complete())
        return std::nullopt;
    // The table is returned while the local library object goes out of scope: the pointers hold
    // because libpulse stays mapped for the rest of the run.
    return functions;
}

// The table behind the wrappers below. A failed lookup leaves a null pointer to dereference here,
// so load() must have answered true first.
const Functions &library()
{
    return *lookedUpOnce<Functions, lookUpFunctions>();
}

} // namespace

bool PulseLibrary::load()
{
    return lookedUpOnce<Functions, lookUpFunctions>() != nullptr;
}

// The functions the Pulse player calls.
extern "C" {
// Has the header's name and C linkage, so the player's calls bind here at link time. The body must
// go through library(): calling pa_threaded_mainloop_new by name would call this function again.
pa_threaded_mainloop *pa_threaded_mainloop_new(void)
{
    return library().threaded_mainloop_new();
}

void pa_threaded_mainloop_free(pa_threaded_mainloop *m)
{
    library().threaded_mainloop_free(m);
}

int pa_threaded_mainloop_start(pa_threaded_mainloop *m)
{
    return library().threaded_mainloop_start(m);
}

// Must be called without the loop's lock: it waits for the loop's thread to end, and that thread
// needs the lock to finish.
void pa_threaded_mainloop_stop(pa_threaded_mainloop *m)
{
    library().threaded_mainloop_stop(m);
}

void pa_threaded_mainloop_lock(pa_threaded_mainloop *m)
{
    library().threaded_mainloop_lock(m);
}

void pa_threaded_mainloop_unlock(pa_threaded_mainloop *m)
{
    library().threaded_mainloop_unlock(m);
}

// Releases the lock while asleep and holds it again on return. A wake-up does not say what
// changed, so the player's waits sit in loops that look at the state, the m_played flag or the
// clock again.
void pa_threaded_mainloop_wait(pa_threaded_mainloop *m)
{
    library().threaded_mainloop_wait(m);
}

// The player passes 0 for wait_for_accept, as it signals from callbacks on the loop's own thread,
// which must not block there.
void pa_threaded_mainloop_signal(pa_threaded_mainloop *m, int wait_for_accept)
{
    library().threaded_mainloop_signal(m, wait_for_accept);
}

// The player frees its timers through the time_free pointer in the returned struct, so that
// function needs no entry in the table.
pa_mainloop_api *pa_threaded_mainloop_get_api(pa_threaded_mainloop *m)
{
    return library().threaded_mainloop_get_api(m);
}

pa_proplist *pa_proplist_new(void)
{
    return library().proplist_new();
}

int pa_proplist_sets(pa_proplist *p, const char *key, const char *value)
{
    return library().proplist_sets(p, key, value);
}

void pa_proplist_free(pa_proplist *p)
{
    library().proplist_free(p);
}

pa_context *pa_context_new_with_proplist(pa_mainloop_api *mainloop, const char *name, const pa_proplist *proplist)
{
    return library().context_new_with_proplist(mainloop, name, proplist);
}

void pa_context_set_state_callback(pa_context *c, pa_context_notify_cb_t cb, void *userdata)
{
    library().context_set_state_callback(c, cb, userdata);
}

int pa_context_connect(pa_context *c, const char *server, pa_context_flags_t flags, const pa_spawn_api *api)
{
    return library().context_connect(c, server, flags, api);
}

pa_context_state_t pa_context_get_state(const pa_context *c)
{
    return library().context_get_state(c);
}

void pa_context_disconnect(pa_context *c)
{
    library().context_disconnect(c);
}

void pa_context_unref(pa_context *c)
{
    library().context_unref(c);
}

// With PA_USEC_INVALID as time the event is created unarmed, as both of the player's timers are.
pa_time_event *pa_context_rttime_new(const pa_context *c, pa_usec_t usec, pa_time_event_cb_t cb, void *userdata)
{
    return library().context_rttime_new(c, usec, cb, userdata);
}

// Takes a point in time on the pa_rtclock_now() clock, not a delay: after a sound the player corks
// at now + 100000 microseconds. PA_USEC_INVALID disarms the event.
void pa_context_rttime_restart(const pa_context *c, pa_time_event *e, pa_usec_t usec)
{
    library().context_rttime_restart(c, e, usec);
}

pa_stream *pa_stream_new(pa_context *c, const char *name, const pa_sample_spec *ss, const pa_channel_map *map)
{
    return library().stream_new(c, name, ss, map);
}

void pa_stream_set_state_callback(pa_stream *s, pa_stream_notify_cb_t cb, void *userdata)
{
    library().stream_set_state_callback(s, cb, userdata);
}

int pa_stream_connect_playback(pa_stream *s, const char *dev, const pa_buffer_attr *attr, pa_stream_flags_t flags,
    const pa_cvolume *volume, pa_stream *sync_stream)
{
    return library().stream_connect_playback(s, dev, attr, flags, volume, sync_stream);
}

pa_stream_state_t pa_stream_get_state(const pa_stream *s)
{
    return library().stream_get_state(s);
}

int pa_stream_disconnect(pa_stream *s)
{
    return library().stream_disconnect(s);
}

void pa_stream_unref(pa_stream *s)
{
    library().stream_unref(s);
}

// Hands back an operation the caller has to unreference, even when it wants no callback.
pa_operation *pa_stream_flush(pa_stream *s, pa_stream_success_cb_t cb, void *userdata)
{
    return library().stream_flush(s, cb, userdata);
}

pa_operation *pa_stream_cork(pa_stream *s, int b, pa_stream_success_cb_t cb, void *userdata)
{
    return library().stream_cork(s, b, cb, userdata);
}

// With a null free_cb libpulse copies the data before returning; offset 0 with PA_SEEK_RELATIVE
// writes on from the current write position.
int pa_stream_write(
    pa_stream *s, const void *data, size_t nbytes, pa_free_cb_t free_cb, int64_t offset, pa_seek_mode_t seek)
{
    return library().stream_write(s, data, nbytes, free_cb, offset, seek);
}

pa_operation *pa_stream_drain(pa_stream *s, pa_stream_success_cb_t cb, void *userdata)
{
    return library().stream_drain(s, cb, userdata);
}

void pa_operation_unref(pa_operation *o)
{
    library().operation_unref(o);
}

// Keeps the callback from running but leaves the caller's reference, which pa_operation_unref()
// must still drop.
void pa_operation_cancel(pa_operation *o)
{
    library().operation_cancel(o);
}

// For 22050 one-byte frames a second, 40000 microseconds give 882 bytes and 5000 give 110, the
// fraction of 110.25 being dropped.
size_t pa_usec_to_bytes(pa_usec_t t, const pa_sample_spec *ss)
{
    return library().usec_to_bytes(t, ss);
}

pa_usec_t pa_rtclock_now(void)
{
    return library().rtclock_now();
}
}

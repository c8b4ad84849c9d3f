// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SdlLibrary.h"

#include "platform/SharedLibrary.h"

namespace {

// Looks up every function before judging the result once: a failed lookup leaves null in its field
// and makes complete() false, so a partly filled table is never handed out.
std::optional<SdlLibrary> loadSdl()
{
    SharedLibrary library("libSDL2-2.0.so.0");
    SdlLibrary sdl {};
    library.lookUp("SDL_SetHint", sdl.SetHint);
    library.lookUp("SDL_InitSubSystem", sdl.InitSubSystem);
    library.lookUp("SDL_QuitSubSystem", sdl.QuitSubSystem);
    library.lookUp("SDL_OpenAudioDevice", sdl.OpenAudioDevice);
    library.lookUp("SDL_CloseAudioDevice", sdl.CloseAudioDevice);
    library.lookUp("SDL_PauseAudioDevice", sdl.PauseAudioDevice);
    library.lookUp("SDL_LockAudioDevice", sdl.LockAudioDevice);
    library.lookUp("SDL_UnlockAudioDevice", sdl.UnlockAudioDevice);
    library.lookUp("SDL_GetCurrentAudioDriver", sdl.GetCurrentAudioDriver);
    if (!library.complete())
        return std::nullopt;
    // The pointers outlive the local library object, because SharedLibrary never closes what it
    // opened.
    return sdl;
}

} // namespace

const SdlLibrary *SdlLibrary::load()
{
    // A failure is kept as well: later calls return null without trying to load again.
    return lookedUpOnce<SdlLibrary, loadSdl>();
}

// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SdlLibrary.h"

#include <dlfcn.h>
#include <optional>

namespace {

template <typename Function> bool lookUp(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlLibrary> loadSdl()
{
    void *library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    SdlLibrary sdl {};
    const bool complete = lookUp(library, "SDL_SetHint", sdl.SetHint)
        && lookUp(library, "SDL_InitSubSystem", sdl.InitSubSystem)
        && lookUp(library, "SDL_QuitSubSystem", sdl.QuitSubSystem)
        && lookUp(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice)
        && lookUp(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice)
        && lookUp(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice)
        && lookUp(library, "SDL_LockAudioDevice", sdl.LockAudioDevice)
        && lookUp(library, "SDL_UnlockAudioDevice", sdl.UnlockAudioDevice)
        && lookUp(library, "SDL_GetCurrentAudioDriver", sdl.GetCurrentAudioDriver);
    if (!complete)
        return std::nullopt;
    return sdl;
}

} // namespace

const SdlLibrary *SdlLibrary::load()
{
    static const std::optional<SdlLibrary> sdl = loadSdl();
    return sdl ? &*sdl : nullptr;
}

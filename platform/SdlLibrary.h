// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

// The SDL2 functions the SDL player calls, looked up in the library the first time a player needs them. A
// program that plays through a sound server thus never maps SDL nor the many libraries SDL itself pulls in.
struct SdlLibrary
{
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;

    // The library, loaded once and kept for the rest of the run (its audio thread may still run); null when
    // SDL2 is not installed or lacks one of the functions.
    static const SdlLibrary *load();
};

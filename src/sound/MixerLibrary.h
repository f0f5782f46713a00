// SDL2_mixer loaded when the audio device is opened, not when the program starts: the library brings
// FluidSynth and a dozen more shared libraries with it, and loading them before the first frame would
// keep the window waiting. The functions the game uses are looked up once and kept here.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace bp::sound {

struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_PausedMusic) PausedMusic = nullptr;
    decltype(&::Mix_HookMusicFinished) HookMusicFinished = nullptr;
    decltype(&::Mix_GetSoundFonts) GetSoundFonts = nullptr;
    decltype(&::Mix_SetSoundFonts) SetSoundFonts = nullptr;
};

// The library, loaded on the first call and kept for the rest of the run. Null when it cannot be loaded
// or lacks a function; reason then says why.
const MixerLibrary* LoadMixerLibrary(std::string& reason);

}  // namespace bp::sound

// Loading SDL2_mixer by name at run time and looking up its functions.
#include "sound/MixerLibrary.h"

#include <dlfcn.h>

namespace bp::sound {

namespace {

// The run-time name of the library Debian's libsdl2-mixer-2.0-0 installs.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

// The cast takes whatever type the field has, so the compiler cannot tell whether a name and its
// field belong together. Each call in Load must pair them correctly, or a call through the field
// would use the wrong signature.
template <class Function>
bool Bind(void* library, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    // Only the first absent name is kept. If two lookups fail, the later one still leaves its
    // field null but does not change missing.
    if (function == nullptr && missing.empty()) {
        missing = name;
    }
    return function != nullptr;
}

struct Loaded {
    MixerLibrary functions;
    bool ok = false;
    std::string reason;
};

Loaded Load() {
    Loaded loaded;
    // Kept for the whole run: the library's audio thread may run until the process ends.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // Read once into a variable because dlerror clears its state, so a second call would
        // return null.
        const char* error = dlerror();
        loaded.reason =
            std::string("the sound library cannot be loaded: ") + (error != nullptr ? error : kLibraryName);
        return loaded;
    }
    MixerLibrary& f = loaded.functions;
    std::string missing;
    Bind(library, "Mix_OpenAudio", f.OpenAudio, missing);
    Bind(library, "Mix_CloseAudio", f.CloseAudio, missing);
    Bind(library, "Mix_Quit", f.Quit, missing);
    Bind(library, "Mix_AllocateChannels", f.AllocateChannels, missing);
    Bind(library, "Mix_LoadWAV_RW", f.LoadWAV_RW, missing);
    Bind(library, "Mix_FreeChunk", f.FreeChunk, missing);
    Bind(library, "Mix_PlayChannelTimed", f.PlayChannelTimed, missing);
    Bind(library, "Mix_HaltChannel", f.HaltChannel, missing);
    Bind(library, "Mix_LoadMUS", f.LoadMUS, missing);
    Bind(library, "Mix_FreeMusic", f.FreeMusic, missing);
    Bind(library, "Mix_PlayMusic", f.PlayMusic, missing);
    Bind(library, "Mix_HaltMusic", f.HaltMusic, missing);
    Bind(library, "Mix_PlayingMusic", f.PlayingMusic, missing);
    Bind(library, "Mix_PausedMusic", f.PausedMusic, missing);
    Bind(library, "Mix_HookMusicFinished", f.HookMusicFinished, missing);
    Bind(library, "Mix_GetSoundFonts", f.GetSoundFonts, missing);
    Bind(library, "Mix_SetSoundFonts", f.SetSoundFonts, missing);
    // The results of the Bind calls are ignored above; an empty missing is what proves that every
    // field was filled.
    if (!missing.empty()) {
        loaded.reason = std::string("the sound library ") + kLibraryName + " has no " + missing;
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string& reason) {
    // The static is initialised once, even with several threads calling. A failure is kept too, so
    // later calls do not try again and give the same reason.
    static const Loaded loaded = Load();
    reason = loaded.reason;
    // The pointer leads into the static, so callers must not free it.
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace bp::sound

// A sound back-end module built elsewhere, of another version: its file name and entry points
// are those of the real one, and it must never be asked for an output.
#include "SoundModule.h"

#include <cstdlib>

extern "C" {

Q_DECL_EXPORT int tavrel_sound_module_abi() {
    return tavrel::kSoundModuleAbi + 1;
}

Q_DECL_EXPORT tavrel::SoundOutput* tavrel_sound_output_make() {
    std::abort();
}
}

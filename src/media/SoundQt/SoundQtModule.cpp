// The entry points of the sound back-end module (see SoundModule.h).
#include "SoundModule.h"
#include "SoundOutputQt.h"

extern "C" {

Q_DECL_EXPORT int tavrel_sound_module_abi() {
    return tavrel::kSoundModuleAbi;
}

Q_DECL_EXPORT tavrel::SoundOutput* tavrel_sound_output_make() {
    return tavrel::SoundOutputQt::make().release();
}
}

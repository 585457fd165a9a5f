#pragma once
// What the program and the sound back-end module agree on. The module holds everything that
// talks to the sound server (Qt Multimedia, libpulse), so that none of it is loaded before the
// window's first frame; the program finds it by file name and calls its plain C entry points.

#include "SoundOutput.h"

namespace tavrel {

// Raised whenever SoundOutput, Wave or these entry points change shape: a module from another
// build is then refused rather than called.
inline constexpr int kSoundModuleAbi = 1;

inline constexpr char kSoundModuleFile[] = "libtavrel_sound_qt.so";
inline constexpr char kSoundModuleAbiEntry[] = "tavrel_sound_module_abi";
inline constexpr char kSoundModuleMakeEntry[] = "tavrel_sound_output_make";

extern "C" {
using SoundModuleAbiFunction = int (*)();
// A new output owned by the caller, or null when the server is there but does not answer.
using SoundModuleMakeFunction = SoundOutput* (*)();
}

} // namespace tavrel

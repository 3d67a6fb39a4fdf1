/*
 * Turns a sound's name into its path under the audio folder before the audio manager plays it, as
 * an effect or as music.
 */
#include "framework/ui/sounds.h"

#include "content/assets/audio_manager.h"
#include "framework/core/sys_defines.h"

namespace coral {
namespace {

std::string SoundPath(std::string_view name) { return std::string(SysDefines::kAudio).append(name); }

}  // namespace

void PlaySound(std::string_view name, bool loop) { Audio().PlaySoundEff2D(SoundPath(name), loop); }

void StopSound(std::string_view name) { Audio().StopSoundEff(name); }

void PlayMusic(std::string_view name) { Audio().PlayMusic(SoundPath(name)); }

}  // namespace coral

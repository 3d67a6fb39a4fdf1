// Sounds by their names in "AudioPrefab/".
#pragma once

#include <string_view>

namespace coral {

void PlaySound(std::string_view name, bool loop = false);
void StopSound(std::string_view name);
void PlayMusic(std::string_view name);

}  // namespace coral

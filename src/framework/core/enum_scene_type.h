// The scenes. A type's name is the name of its scene.
#pragma once

#include <string_view>

namespace coral {

enum class EnumSceneType { None, LoginScene, LoadingScene, MainScene, FishScene };

std::string_view NameOf(EnumSceneType type);
// In any case; None for a name that is no scene's.
EnumSceneType ParseSceneType(std::string_view name);

}  // namespace coral

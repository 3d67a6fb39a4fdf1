/*
 * Turns scene types into names and back by one table.
 */
#include "framework/core/enum_scene_type.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace coral {
namespace {

// In the order of EnumSceneType, since a type's number is its index here: MainScene is 3.
constexpr std::array<std::string_view, 5> kNames = {"None", "LoginScene", "LoadingScene", "MainScene", "FishScene"};

}  // namespace

std::string_view NameOf(EnumSceneType type) {
  const auto index = static_cast<size_t>(type);
  // A negative number becomes a huge index, so it too reads as "None".
  return index < kNames.size() ? kNames[index] : kNames.front();
}

EnumSceneType ParseSceneType(std::string_view name) {
  const auto found = std::ranges::find_if(kNames, [&](auto known) { return EqualsIgnoreCase(known, name); });
  return found == kNames.end() ? EnumSceneType::None : static_cast<EnumSceneType>(found - kNames.begin());
}

}  // namespace coral

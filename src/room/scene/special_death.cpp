/*
 * Builds an effect path from the kill's reason and the fish's size.
 */
#include "room/scene/special_death.h"

#include <string_view>

namespace coral::special_death {
namespace {

// Small, medium and big fish have effects of their own size.
std::string_view SizeWord(EnumFishType type) {
  switch (type) {
    case EnumFishType::Small:
      return "Little";
    case EnumFishType::Midle:
      return "Medium";
    case EnumFishType::Big:
      return "Big";
    default:
      return {};
  }
}

}  // namespace

std::string EffectOf(int32_t reason, EnumFishType type) {
  const std::string_view size = SizeWord(type);
  // Fish types without a size word have no such effect, whatever the reason.
  if (size.empty()) return {};
  // A small burnt fish gives "Effect/Eff_Littlefishfire"; the words must match the templates'
  // names.
  if (reason == kBurnt) return "Effect/Eff_" + std::string(size) + "fishfire";
  if (reason == kShocked) return "Effect/Eff_" + std::string(size) + "fishshandian";
  return {};
}

}  // namespace coral::special_death

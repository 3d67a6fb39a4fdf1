#include "framework/core/enum_ui_type.h"

#include <algorithm>
#include <array>

namespace coral {
namespace {

#define CORAL_NAME(name) #name,
constexpr std::array<std::string_view, kUITypeCount> kNames = {CORAL_UI_TYPES(CORAL_NAME)};
#undef CORAL_NAME

}  // namespace

std::string_view NameOf(EnumUIType type) {
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : "None";
}

std::optional<EnumUIType> ParseUIType(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<EnumUIType>(found - kNames.begin());
}

}  // namespace coral

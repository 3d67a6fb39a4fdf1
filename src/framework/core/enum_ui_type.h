// The type of a screen, for the code that only passes one. A type's name is also the name of its class and of its
// template under "UIPrefab/". The named types are declared by screen, in framework/core/ui_types/, so that a new type
// rebuilds only the code that opens or awaits it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace coral {

// Scripts know the types by number: a type is its number, and the numbers never change.
enum class UIType : int32_t;

namespace enum_ui_type {
// NOLINTNEXTLINE(readability-identifier-naming): beside the screens' types, named as they are
inline constexpr UIType None{-1};
}  // namespace enum_ui_type

// How many types there are, numbered from 0.
int UITypeCount();
// "None" for a number that is no type.
std::string_view NameOf(UIType type);
std::optional<UIType> ParseUIType(std::string_view name);

}  // namespace coral

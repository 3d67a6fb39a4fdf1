// How a fish killed by a special weapon looks: a burnt one dissolves in flames and a shocked one crackles, each with
// an effect of its own size.
#pragma once

#include <cstdint>
#include <string>

#include "content/tables/fish_tables.h"

namespace coral::special_death {

inline constexpr int32_t kBurnt = 1;
inline constexpr int32_t kShocked = 2;

// The effect's template for a fish of that type, or empty when the reason or the fish's size has none.
std::string EffectOf(int32_t reason, EnumFishType type);

}  // namespace coral::special_death

#include "engine/widgets/sprite.h"

#include "base/format.h"
#include "engine/widgets/properties.h"

namespace coral::ui {
namespace {

// The item's property that a float drives, and the float's value when that property is 1.
struct Effect {
  const char* property;
  float full = 1;
};

Effect EffectOf(std::string_view name) {
  if (name == Sprite::kHit) return {"flash"};
  if (name == Sprite::kDissolve) return {"presence", Sprite::kWhole};
  if (name == Sprite::kIce) return {"ice"};
  if (name == Sprite::kFrost) return {"frost"};
  throw std::invalid_argument(Format("a sprite has no float \"{0}\"", name));
}

}  // namespace

float Sprite::GetFloat(std::string_view name) const {
  const Effect effect = EffectOf(name);
  return Properties(*this).Number(effect.property) * effect.full;
}

void Sprite::SetFloat(std::string_view name, float value) {
  const Effect effect = EffectOf(name);
  Properties(*this).SetNumber(effect.property, value / effect.full);
}

}  // namespace coral::ui

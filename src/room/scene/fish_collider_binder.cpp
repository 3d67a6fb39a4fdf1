/*
 * Stores a trigger's fish and part number, replacing any earlier pair.
 */
#include "room/scene/fish_collider_binder.h"

#include "room/scene/fish_base.h"

namespace coral {

void FishColliderBinder::Bind(FishBase& fish, int32_t part) {
  target_ = &fish;
  index_ = part;
}

}  // namespace coral

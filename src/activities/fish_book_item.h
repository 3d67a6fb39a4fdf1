// A fish of the handbook: its picture in the frame of its kind, its name and what it pays. It jolts each time it is
// drawn anew.
#pragma once

#include "content/tables/fish_tables.h"
#include "engine/tween.h"
#include "framework/ui/panel.h"

namespace coral {

class FishBookItem final : public Panel {
 public:
  // Hides the picture without a fish.
  void RefFishBookItem(const TFish* fish);
  // Stands the picture there; its jolt comes back to that place.
  void PlaceAt(Vec2 place);

 private:
  void OnAwake() override;
  void BuildJolt();

  Tween sequence_;
};

}  // namespace coral

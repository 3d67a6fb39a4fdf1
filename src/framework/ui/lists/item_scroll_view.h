// On a cell that takes drags itself: passes them on to the scroll view that its field `scrollRect` names.
#pragma once

#include "framework/ui/panel.h"

namespace coral {

class ItemScrollView final : public Panel {
  void Configure(const Value& fields) override { scroll_view_ = fields["scrollRect"].AsRef<Node>(); }
  void OnStart() override;

  Ref<Node> scroll_view_;
};

}  // namespace coral

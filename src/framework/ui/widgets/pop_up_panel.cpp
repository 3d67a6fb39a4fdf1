#include "framework/ui/widgets/pop_up_panel.h"

#include <stdexcept>

#include "base/format.h"
#include "engine/pointer_event.h"
#include "engine/screen.h"

namespace coral {

Ref<PopUpPanel> PopUpPanel::ShownWithin(const Node& screen) {
  Ref<PopUpPanel> top;
  // In tree order, so that the last one shown is the one drawn over the others.
  for (const Ref<PopUpPanel>& pop_up : screen.GetInChildren<PopUpPanel>()) {
    if (pop_up->GetNode().ActiveInHierarchy()) top = pop_up;
  }
  return top;
}

void PopUpPanel::Configure(const Value& fields) { close_name_ = fields["closeName"].AsString(); }

void PopUpPanel::Close() {
  Node& button = GetNode().Child(close_name_);
  const PointerEvent click{.kind = PointerKind::Click, .position = screen::FromWorld(button.LocalToWorld({0, 0}))};
  // A tap reaches the nearest node from the one hit upwards that listens to it.
  for (Ref<Node> node(&button); node; node = node->Parent()) {
    if (node->ListensTo(PointerKind::Click)) return node->Deliver(click);
  }
  throw std::logic_error(Format("the close button {0} of the pop-up {1} does nothing", close_name_, GetNode().Name()));
}

}  // namespace coral

/*
 * Looks each widget up from the panel's node at the time of the call, so nothing found is kept
 * between calls. Click and touch handlers are reshaped to the two-argument form the listener takes
 * and wrapped so that they fall silent once the panel is gone. Confirm wraps the answers of its
 * message box in the same way.
 */
#include "framework/ui/panel.h"

#include "engine/game_time.h"
#include "framework/ui/event_trigger_listener.h"
#include "framework/ui/ui_manager.h"

namespace coral {
namespace {

// An empty action stays empty, so whoever receives it can still test for none; a wrapper around it
// would count as set and throw when called.
std::function<void()> Guarded(const Object& owner, std::function<void()> action) {
  if (!action) return {};
  return WhileAlive(owner, std::move(action));
}

}  // namespace

ui::Label& Panel::Label(Widget widget) const { return widget.In(GetNode()).Require<ui::Label>(); }

ui::Image& Panel::Image(Widget widget) const { return widget.In(GetNode()).Require<ui::Image>(); }

ui::Button& Panel::Button(Widget widget) const { return widget.In(GetNode()).Require<ui::Button>(); }

ui::Toggle& Panel::Toggle(Widget widget) const { return widget.In(GetNode()).Require<ui::Toggle>(); }

ui::Slider& Panel::Slider(Widget widget) const { return widget.In(GetNode()).Require<ui::Slider>(); }

ui::InputField& Panel::InputField(Widget widget) const { return widget.In(GetNode()).Require<ui::InputField>(); }

ui::ScrollView& Panel::ScrollView(Widget widget) const { return widget.In(GetNode()).Require<ui::ScrollView>(); }

ClipPlayer& Panel::Clips(Widget widget) const { return widget.In(GetNode()).Require<ClipPlayer>(); }

void Panel::Show(Widget widget, bool shown) const { widget.In(GetNode()).SetActive(shown); }

bool Panel::IsShown(Widget widget) const { return widget.In(GetNode()).ActiveSelf(); }

// Every child of the group must be a toggle, since each is looked up as one and a miss throws. The
// scan does not stop at a hit, so the last one wins if several are on: with children 0 and 2 on,
// the result is 2.
int Panel::OnToggleIndex(Widget group) const {
  const auto toggles = group.In(GetNode()).Children();
  int on = -1;
  for (int index = 0; index < std::ssize(toggles); ++index) {
    if (Toggle(*toggles[index]).IsOn()) on = index;
  }
  return on;
}

void Panel::SetText(Widget label, const Value& text) const { Label(label).SetText(text.AsString()); }

void Panel::StopListening(std::string_view name) const { Bus().RemoveListener(name, *this); }

void Panel::Confirm(std::string text, std::function<void()> on_ok, std::function<void()> on_cancel) const {
  UI().OpenMessageBoxUI({.content = std::move(text),
                         .message_type = EnumMessageBoxType::OkCancel,
                         .btn_ok = Guarded(*this, std::move(on_ok)),
                         .btn_release = Guarded(*this, std::move(on_cancel))});
}

void Panel::Update() { OnUpdate(game_time::Delta()); }

// The handler gets the node that the listener reports; the pointer event is dropped here.
void Panel::BindClick(Widget widget, std::function<void(Node&)> handler, const TouchOptions& options) {
  const auto with_node = [handler = std::move(handler)](Node& node, const PointerEvent&) { handler(node); };
  EventTriggerListener::Get(widget.In(GetNode()))
      .SetEventHandle(EnumTouchEventType::OnClick, WhileAlive(*this, with_node), options);
}

void Panel::BindTouch(EnumTouchEventType type, Widget widget, std::function<void(const PointerEvent&)> handler,
                      const TouchOptions& options) {
  const auto with_event = [handler = std::move(handler)](Node&, const PointerEvent& event) { handler(event); };
  EventTriggerListener::Get(widget.In(GetNode())).SetEventHandle(type, WhileAlive(*this, with_event), options);
}

}  // namespace coral

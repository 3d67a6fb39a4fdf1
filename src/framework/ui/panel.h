// The base of screens, of their sub-panels and of list cells: it finds widgets by name and binds handlers to them.
// Whatever a panel binds ends with it.
//
// A handler is a lambda or a member function of the panel, and takes either what its event offers or nothing. A panel
// has one handler for each widget and event, so a redraw may bind again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/clip_player.h"
#include "engine/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "framework/core/message_center.h"
#include "framework/ui/touch_options.h"

namespace coral {

// A parameter that names a widget: by its name or path at any depth below the panel ("" is the panel's own node), or as
// a node or one of its components.
class Widget {
 public:
  Widget(const char* path) : path_(path) {}
  Widget(std::string_view path) : path_(path) {}
  Widget(const std::string& path) : path_(path) {}
  Widget(Node& node) : node_(&node) {}
  Widget(const Ref<Node>& node) : node_(&*node) {}
  Widget(const Component& component) : node_(&component.GetNode()) {}

  // Throws when there is no such node.
  Node& In(Node& root) const { return node_ ? *node_ : path_.empty() ? root : root.Child(path_); }

 private:
  std::string_view path_;
  Node* node_ = nullptr;
};

// It hears its events also while it is hidden; listening to a name again changes nothing.
class Panel : public Component, public OnTheBus<Panel> {
 public:
  // Each throws when the widget is missing or of another kind.
  ui::Label& Label(Widget widget) const;
  ui::Image& Image(Widget widget) const;
  ui::Button& Button(Widget widget) const;
  ui::Toggle& Toggle(Widget widget) const;
  ui::Slider& Slider(Widget widget) const;
  ui::InputField& InputField(Widget widget) const;
  ui::ScrollView& ScrollView(Widget widget) const;
  ClipPlayer& Clips(Widget widget) const;
  // The widget's component of that class, which is added when it has none: a sub-panel, an item cell, a list.
  template <class T>
  T& ChildComponent(Widget widget) const {
    return widget.In(GetNode()).GetOrAdd<T>();
  }

  void Show(Widget widget, bool shown = true) const;
  void Hide(Widget widget) const { Show(widget, false); }
  bool IsShown(Widget widget) const;
  // Which of the group's child toggles is on, counted among its children; -1 when none is. Tab bars read their page so.
  int OnToggleIndex(Widget group) const;
  // Gives a label a text or a number.
  void SetText(Widget label, const Value& text) const;

  // Offers the widget's node.
  template <class Handler>
  void OnClick(Widget widget, Handler handler, const TouchOptions& options = {}) {
    BindClick(widget, BindHandler<Node&>(*this, std::move(handler)), options);
  }
  template <class Handler>
  void OnTouch(EnumTouchEventType type, Widget widget, Handler handler, const TouchOptions& options = {}) {
    BindTouch(type, widget, BindHandler<const PointerEvent&>(*this, std::move(handler)), options);
  }

  // These offer the new value, whether the player or the code set it. They make no sound and know no lock.
  template <class Handler>
  void OnToggle(Widget toggle, Handler handler) {
    Connect(Toggle(toggle).changed, std::move(handler));
  }
  template <class Handler>
  void OnSlide(Widget slider, Handler handler) {
    Connect(Slider(slider).changed, std::move(handler));
  }
  template <class Handler>
  void OnTextChanged(Widget field, Handler handler) {
    Connect(InputField(field).changed, std::move(handler));
  }
  template <class Handler>
  void OnEditEnded(Widget field, Handler handler) {
    Connect(InputField(field).edit_ended, std::move(handler));
  }

  void StopListening(std::string_view name) const;

  void Confirm(std::string text, std::function<void()> on_ok, std::function<void()> on_cancel = {}) const;

 protected:
  // Inside the call that first makes the panel active.
  virtual void OnAwake() {}
  // At the start of its first frame.
  virtual void OnStart() {}
  virtual void OnUpdate(float /*seconds*/) {}

 private:
  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
  void Update() override;

  void BindClick(Widget widget, std::function<void(Node&)> handler, const TouchOptions& options);
  void BindTouch(EnumTouchEventType type, Widget widget, std::function<void(const PointerEvent&)> handler,
                 const TouchOptions& options);

  template <class Arg, class Handler>
  void Connect(Signal<Arg>& signal, Handler handler) {
    signal.Disconnect(*this);
    signal.Connect(*this, BindHandler<Arg>(*this, std::move(handler)));
  }
};

}  // namespace coral

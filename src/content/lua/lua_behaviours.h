// Components through which a script hears of a node's events: pointer events, trigger contacts, destruction and the
// frame. Each calls back a script table (its functions take the table first) or, for pointer events, a plain function.
#pragma once

#include <string_view>

#include "content/lua/lua_types.h"
#include "engine/component.h"
#include "engine/pointer_event.h"

namespace coral {

class Trigger;

namespace qel_extension {

template <class T>
class BaseLuaBehaviour : public Component {
 public:
  // Adds a new T to the node, bound to `self`.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it moves into the new behaviour
  static T& Bind(Node& node, lua::Table self) {
    T& behaviour = node.Add<T>();
    behaviour.self = std::move(self);
    behaviour.Init();
    return behaviour;
  }
  // Every T on the node; nothing for a node that is gone.
  static void Remove(Node* node) {
    if (!node) return;
    for (const Ref<T>& behaviour : node->GetInChildren<T>()) {
      if (behaviour && &behaviour->GetNode() == node) behaviour->DestroyComponent();
    }
  }
  static void Remove(T* behaviour) {
    if (behaviour) behaviour->DestroyComponent();
  }

  // Reads the callbacks from `self`. Functions that the table gets later are not seen.
  virtual void Init() {}

  lua::Table self;
};

// One pointer event: the table's function of that name, or a plain function.
template <class T, PointerKind Kind>
class PointerLuaBehaviour : public BaseLuaBehaviour<T> {
 public:
  using BaseLuaBehaviour<T>::Bind;
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it moves into the new behaviour
  static T& Bind(Node& node, lua::Function function) {
    T& behaviour = node.Add<T>();
    behaviour.plain_ = std::move(function);
    return behaviour;
  }

  void Init() override { method_ = this->self.GetFunction(T::kFunctionName); }

 protected:
  void Awake() override {
    this->GetNode().OnPointer(Kind, *this, [this](const PointerEvent& event) {
      if (plain_) plain_(event);
      if (method_) method_(this->self, event);
    });
  }

  lua::Function method_;
  lua::Function plain_;
};

class OvixClickLuaBehaviour final : public PointerLuaBehaviour<OvixClickLuaBehaviour, PointerKind::Click> {
 public:
  static constexpr std::string_view kFunctionName = "OnPointerClick";

 private:
  void OnDestroy() override {
    method_ = {};
    plain_ = {};
  }
};
class OvixOnBeginDragLuaBehaviour final
    : public PointerLuaBehaviour<OvixOnBeginDragLuaBehaviour, PointerKind::BeginDrag> {
 public:
  static constexpr std::string_view kFunctionName = "OnBeginDrag";
};
class OvixOnDragLuaBehaviour final : public PointerLuaBehaviour<OvixOnDragLuaBehaviour, PointerKind::Drag> {
 public:
  static constexpr std::string_view kFunctionName = "OnDrag";
};
class OvixOnEndDragLuaBehaviour final : public PointerLuaBehaviour<OvixOnEndDragLuaBehaviour, PointerKind::EndDrag> {
 public:
  static constexpr std::string_view kFunctionName = "OnEndDrag";
};
class OvixPointerDownLuaBehaviour final : public PointerLuaBehaviour<OvixPointerDownLuaBehaviour, PointerKind::Down> {
 public:
  static constexpr std::string_view kFunctionName = "PointerDown";
};
class OvixPointerEnterLuaBehaviour final
    : public PointerLuaBehaviour<OvixPointerEnterLuaBehaviour, PointerKind::Enter> {
 public:
  static constexpr std::string_view kFunctionName = "PointEnter";
};
class OvixPointerExitLuaBehaviour final : public PointerLuaBehaviour<OvixPointerExitLuaBehaviour, PointerKind::Exit> {
 public:
  static constexpr std::string_view kFunctionName = "PointExit";
};
class OvixPointerUpLuaBehaviour final : public PointerLuaBehaviour<OvixPointerUpLuaBehaviour, PointerKind::Up> {
 public:
  static constexpr std::string_view kFunctionName = "PointerUp";
};

class ColliderLuaBehaviour final : public BaseLuaBehaviour<ColliderLuaBehaviour> {
 public:
  void Init() override;

 private:
  void OnTriggerEnter(Trigger& other) override;
  void OnTriggerStay(Trigger& other) override;

  lua::Function lua_on_trigger_enter_;
  lua::Function lua_on_trigger_stay_;
};

class DestroyLuaBehaviour final : public BaseLuaBehaviour<DestroyLuaBehaviour> {
 public:
  void Init() override { lua_destroy_ = self.GetFunction("OnDestroy"); }

 private:
  void OnDestroy() override {
    if (lua_destroy_) lua_destroy_(self);
  }

  lua::Function lua_destroy_;
};

class UpdateLuaBehaviour final : public BaseLuaBehaviour<UpdateLuaBehaviour> {
 public:
  void Init() override;

 private:
  void Update() override;
  void FixedUpdate() override;

  lua::Function lua_update_;
  lua::Function lua_fixed_update_;
};

}  // namespace qel_extension
}  // namespace coral

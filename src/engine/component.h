// A piece of behaviour on a node. The tasks, tweens and listeners that it starts end with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/value.h"
#include "engine/node.h"
#include "engine/task.h"
#include "engine/tween.h"

namespace coral {

class Trigger;

class Component : public Object {
 public:
  ~Component() override;

  // Not yet there in the constructor.
  Node& GetNode() const { return *node_; }
  // The node of that name at any depth below this one's; throws when there is none.
  Node& Child(std::string_view path) const { return node_->Child(path); }

  // A disabled component gets no hooks, but its tasks and tweens go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Removes this component from its node at the end of the frame.
  void DestroyComponent();

  // Runs the task's first step at once. It ends when the node is hidden, and so does not start on a hidden one.
  TaskHandle StartTask(Task task);
  // Calls back after that much game time, also while the node is hidden.
  TaskHandle Invoke(float seconds, std::function<void()> callback);
  void StopAllTasks();
  void CancelInvokes();

  // Tweens that end with this component, or with the node they animate.
  Animator Animate(Node& target) { return Animator(*this, target); }
  Animator Animate() { return Animate(*node_); }
  Tween Sequence() { return Tween::Sequence(*this); }

 private:
  friend class Engine;
  friend class Hooks;
  friend class Node;
  friend class Physics;
  friend class Tree;
  friend class TemplateBuilder;

  // The fields that the template set, as a map. Called when the instance is made, active or not, and before any Awake.
  virtual void Configure(const Value& /*fields*/) {}
  // Once, inside the call that first makes the node active with this component on it.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, at the start of the next frame in which the component is enabled.
  virtual void Start() {}
  // The defaults only take the component off their list, so that a frame does not call them again.
  virtual void FixedUpdate() { wants_fixed_update_ = false; }
  virtual void Update() { wants_update_ = false; }
  virtual void LateUpdate() { wants_late_update_ = false; }
  // Contacts of this node's sensor with another node's trigger; both nodes hear of them.
  virtual void OnTriggerEnter(Trigger& /*other*/) { wants_trigger_enter_ = false; }
  virtual void OnTriggerStay(Trigger& /*other*/) { wants_trigger_stay_ = false; }
  virtual void OnDisable() {}
  // Only for a component that has been awake.
  virtual void OnDestroy() {}

  // Brings the hooks in line with the node's and the component's flags.
  void Refresh();
  void Retire();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool retired_ = false;
  // On the tree's hook lists; it leaves them after the late updates of a frame that ends with it not running.
  bool listed_ = false;
  // Counts the times it left the lists, which tells its entries of an earlier listing from those of this one.
  uint32_t listing_ = 0;
  bool wants_fixed_update_ = true;
  bool wants_update_ = true;
  bool wants_late_update_ = true;
  bool wants_trigger_enter_ = true;
  bool wants_trigger_stay_ = true;
  std::vector<TaskHandle> tasks_;
  std::vector<TaskHandle> invokes_;
};

// Lets templates, scripts and the screen table attach a class by its name.
void RegisterComponent(std::string class_name, std::unique_ptr<Component> (*create)());
// Throws for a name that is not registered.
std::unique_ptr<Component> CreateComponent(std::string_view class_name);

template <class... T>
void RegisterComponents() {
  (RegisterComponent(TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }), ...);
}

}  // namespace coral

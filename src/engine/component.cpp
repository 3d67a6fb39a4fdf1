/*
 * Takes a component through its life: a registry makes it by class name, then Refresh compares the
 * flags of node and component with what has already run and calls the hooks that are due. Enabling
 * and retiring just set a flag and leave the rest to Refresh. A hook may destroy the component, so
 * a Ref is tested after each one. Handles of tasks and delayed calls are kept so that they can be
 * stopped with their owner.
 */
#include "engine/component.h"

#include <map>
#include <stdexcept>

#include "base/format.h"
#include "engine/frame.h"
#include "engine/tree.h"

namespace coral {
namespace {

using Factory = std::unique_ptr<Component> (*)();

std::map<std::string, Factory, std::less<>>& Factories() {
  // Filled by the registrations, which give a name the same factory each time, and never emptied.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static std::map<std::string, Factory, std::less<>> factories;
  return factories;
}

}  // namespace

Component::~Component() {
  StopAllTasks();
  CancelInvokes();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

void Component::DestroyComponent() {
  if (retired_) return;
  if (Tree* tree = Tree::Find()) tree->QueueDestroy(*this);
}

TaskHandle Component::StartTask(Task task) {
  // A task ends when its node is hidden, and so never starts on a hidden one.
  if (!node_ || !node_->ActiveInHierarchy() || retired_) return {};
  std::erase_if(tasks_, [](const TaskHandle& handle) { return !handle.IsRunning(); });
  TaskHandle handle = frame::StartTask(std::move(task));
  // The first step has already run, so a task that finished in it is not kept.
  if (handle.IsRunning()) tasks_.push_back(handle);
  return handle;
}

TaskHandle Component::Invoke(float seconds, std::function<void()> callback) {
  if (retired_) return {};
  std::erase_if(invokes_, [](const TaskHandle& handle) { return !handle.IsRunning(); });
  TaskHandle handle = frame::StartDelayedCall(seconds, std::move(callback));
  invokes_.push_back(handle);
  return handle;
}

void Component::StopAllTasks() {
  // Empties the list before the first Stop, so the loop is unaffected if stopping a task changes
  // tasks_.
  for (const TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
}

void Component::CancelInvokes() {
  for (const TaskHandle& call : std::exchange(invokes_, {})) call.Stop();
}

void Component::Refresh() {
  const Ref<Component> self(this);
  const bool node_active = node_ && node_->ActiveInHierarchy() && !retired_;
  if (node_active && !awake_) {
    // Set before the hook, so that a Refresh from inside Awake does not call it again.
    awake_ = true;
    frame::Guarded("Awake", [this] { Awake(); });
    if (!self) return;
  }
  // Worked out afresh, since Awake may have hidden the node or disabled the component.
  const bool run = node_ && node_->ActiveInHierarchy() && enabled_ && !retired_;
  if (run && !running_) {
    running_ = true;
    if (Tree* tree = Tree::Find(); tree && !listed_) {
      listed_ = true;
      tree->Running(*this);
    }
    frame::Guarded("OnEnable", [this] { OnEnable(); });
    if (!self) return;
    // OnEnable may have disabled the component again, and start_queued_ keeps a later enabling
    // from queuing Start twice.
    if (running_ && !started_ && !start_queued_) {
      start_queued_ = true;
      if (Tree* tree = Tree::Find()) tree->QueueStart(*this);
    }
  } else if (!run && running_) {
    running_ = false;
    if (Tree* tree = Tree::Find(); tree && listed_) tree->Stopped(*this);
    frame::Guarded("OnDisable", [this] { OnDisable(); });
    if (!self) return;
  }
  // Disabling alone leaves tasks running; here only a hidden node stops them.
  if (node_ && !node_->ActiveInHierarchy()) StopAllTasks();
}

void Component::Retire() {
  if (retired_) return;
  const Ref<Component> self(this);
  // Makes Refresh see a component that may not run, so a running one gets OnDisable before
  // OnDestroy.
  retired_ = true;
  Refresh();
  if (!self) return;
  if (awake_) frame::Guarded("OnDestroy", [this] { OnDestroy(); });
  if (!self) return;
  StopAllTasks();
  CancelInvokes();
}

void RegisterComponent(std::string class_name, std::unique_ptr<Component> (*create)()) {
  Factories()[std::move(class_name)] = create;
}

std::unique_ptr<Component> CreateComponent(std::string_view class_name) {
  const auto found = Factories().find(class_name);
  if (found == Factories().end()) throw std::runtime_error(Format("no component is registered as \"{0}\"", class_name));
  return found->second();
}

}  // namespace coral

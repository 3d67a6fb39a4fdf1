// What each part of the hub's features is. A part is a member of its feature (hub_parts.h), made and ended with the
// hub and never copied. A part that hears replies overrides `Listen(BaseModule& hub)`, which is called as the hub
// loads: the listeners belong to the hub, so that its release ends them with the rest. One that keeps what a player's
// replies brought overrides `Reset()`, which is called when another player signs in. Its feature calls both for every
// part it holds.
#pragma once

namespace coral {

class BaseModule;

template <auto Slot, class... Parts>
class FeatureHub;

class HubFeature {
 public:
  HubFeature(const HubFeature&) = delete;
  HubFeature& operator=(const HubFeature&) = delete;

 protected:
  HubFeature() = default;
  virtual ~HubFeature() = default;

  // What a part that hears nothing and keeps nothing of a player's inherits.
  virtual void Listen(BaseModule& /*hub*/) {}
  virtual void Reset() {}

  // The hub this is a part of, which raises the events and owns the callbacks.
  BaseModule& Module() const { return *hub_; }

 private:
  template <auto Slot, class... Parts>
  friend class FeatureHub;

  BaseModule* hub_ = nullptr;
};

}  // namespace coral

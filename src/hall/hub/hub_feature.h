// What each part of the hub's features is. A feature's source makes all its parts as one object, `FeatureHub`, which
// the hub, `MainModule`, holds and reaches only through `HubParts`, so that the hub needs none of the parts' headers
// and a screen that uses one part includes only that part's header. A part's accessor finds it by its class. A part is
// made and ended with the hub and never copied. A part that hears replies hides `Listen(BaseModule& hub)`, which is
// called as the hub loads: the listeners belong to the hub, so that its release ends them with the rest. One that keeps
// what a player's replies brought hides `Reset()`, which is called when another player signs in. `FeatureHub` calls
// both for every part in its list.
#pragma once

#include <memory>

namespace coral {

class BaseModule;

class HubFeature {
 public:
  HubFeature(const HubFeature&) = delete;
  HubFeature& operator=(const HubFeature&) = delete;

 protected:
  HubFeature() = default;
  virtual ~HubFeature() = default;

  // What a part that hears nothing and keeps nothing of a player's inherits.
  void Listen(BaseModule& /*hub*/) {}
  void Reset() {}

  // The hub this is a part of, which raises the events and owns the callbacks.
  virtual BaseModule& Module() = 0;
};

// What names a part's class to the hub.
template <class Part>
inline constexpr char kHubPartTag = 0;

// One feature's parts as the hub holds them.
class HubParts {
 public:
  HubParts(const HubParts&) = delete;
  HubParts& operator=(const HubParts&) = delete;
  virtual ~HubParts() = default;

  virtual void ListenAll() = 0;
  virtual void ResetAll() = 0;
  // The part that `tag` names, or null if it is not one of these.
  virtual void* Find(const void* tag) = 0;

 protected:
  HubParts() = default;
};

// The part of the loaded hub that `tag` names; throws while no hub is loaded. Defined beside the hub.
void* LoadedHubPart(const void* tag);
// The same, or null while no hub is loaded.
void* FindLoadedHubPart(const void* tag);

// What a part's accessor returns: the loaded hub's `Part`.
template <class Part>
Part& HubPart() {
  return *static_cast<Part*>(LoadedHubPart(&kHubPartTag<Part>));
}
template <class Part>
Part* FindHubPart() {
  return static_cast<Part*>(FindLoadedHubPart(&kHubPartTag<Part>));
}

// A feature made of `Features`, its parts, in the order in which they start to listen: the one list of them.
template <class... Features>
class FeatureHub final : public HubParts, public Features... {
 public:
  explicit FeatureHub(BaseModule& hub) : hub_(hub) {}

  void ListenAll() override { (Features::Listen(hub_), ...); }
  void ResetAll() override { (Features::Reset(), ...); }
  void* Find(const void* tag) override {
    void* found = nullptr;
    ((found = tag == &kHubPartTag<Features> ? static_cast<Features*>(this) : found), ...);
    return found;
  }

 private:
  BaseModule& Module() override { return hub_; }

  BaseModule& hub_;
};

// What a feature's source makes its parts with, for the hub to hold.
template <class... Features>
std::unique_ptr<HubParts> MakeHubParts(BaseModule& hub) {
  return std::make_unique<FeatureHub<Features...>>(hub);
}

}  // namespace coral

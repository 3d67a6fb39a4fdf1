// What each part of the hub's features is. A feature's source makes all its parts as one object, `FeatureHub`, which
// the hub, `MainModule`, holds and reaches only through `HubParts`: so that the hub needs none of the parts' headers
// and a screen that uses one part includes only that part's header. A part is made and ended with the hub and never
// copied. A part that hears replies hides `Listen(BaseModule& hub)`, which is called as the hub loads: the listeners
// belong to the hub, so that its release ends them with the rest. One that keeps what a player's replies brought hides
// `Reset()`, which is called when another player signs in. `FeatureHub` calls both for every part in its list.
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

// One feature's parts as the hub holds them.
class HubParts {
 public:
  HubParts(const HubParts&) = delete;
  HubParts& operator=(const HubParts&) = delete;
  virtual ~HubParts() = default;

  virtual void ListenAll() = 0;
  virtual void ResetAll() = 0;

 protected:
  HubParts() = default;
};

// What makes one feature's parts for the hub; it also names them, as the hub holds them under it.
using HubPartsMaker = std::unique_ptr<HubParts> (*)(BaseModule& hub);

// The parts that `make` made for the loaded hub; throws while no hub is loaded. Defined beside the hub.
HubParts& LoadedHubParts(HubPartsMaker make);
// The same, or null while no hub is loaded.
HubParts* FindLoadedHubParts(HubPartsMaker make);

// A feature made of `Features`, its parts, in the order in which they start to listen: the one list of them.
template <class... Features>
class FeatureHub final : public HubParts, public Features... {
 public:
  explicit FeatureHub(BaseModule& hub) : hub_(hub) {}

  // The loaded hub's parts of this feature, `make` being what makes them.
  static FeatureHub& Of(HubPartsMaker make) { return static_cast<FeatureHub&>(LoadedHubParts(make)); }
  static FeatureHub* Find(HubPartsMaker make) { return static_cast<FeatureHub*>(FindLoadedHubParts(make)); }

  void ListenAll() override { (Features::Listen(hub_), ...); }
  void ResetAll() override { (Features::Reset(), ...); }

 private:
  BaseModule& Module() override { return hub_; }

  BaseModule& hub_;
};

}  // namespace coral

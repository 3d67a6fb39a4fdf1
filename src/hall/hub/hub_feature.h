// What each part of the hub's features is: a part of the one hub, `MainModule`, which inherits it, so that a screen
// that uses one part includes only that part's header. A part is made and ended with the hub and never copied. A part
// that hears replies hides `Listen(BaseModule& hub)`, which the hub calls as it loads: the listeners belong to the hub,
// so that its release ends them with the rest. One that keeps what a player's replies brought hides `Reset()`, which
// the hub calls when another player signs in. `FeatureHub` calls both for every part in its list.
#pragma once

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

  // The hub this is a part of, which raises the events and owns the callbacks. The hub defines it once for every
  // part, so that a feature's source needs only the headers of the parts it calls, never the whole hub's.
  virtual BaseModule& Module() = 0;
};

// A hub made of `Features`, its parts, in the order in which they start to listen: the one list of them.
template <class Base, class... Features>
class FeatureHub : public Base, public Features... {
 protected:
  void ListenFeatures() { (Features::Listen(*this), ...); }
  void ResetFeatures() { (Features::Reset(), ...); }

 private:
  BaseModule& Module() final { return *this; }
};

}  // namespace coral

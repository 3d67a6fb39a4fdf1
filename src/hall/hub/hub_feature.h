// What each of the hub's features is: a part of the one hub, `MainModule`, which inherits it, so that a screen that
// uses one feature includes only that feature's header. A feature is made and ended with the hub and never copied.
// It declares `ListenX(BaseModule& hub)`, which the hub calls as it loads: the listeners belong to the hub, so that
// its release ends them with the rest; and `ResetX()`, which the hub calls when another player signs in, to forget
// what the last player's replies brought.
#pragma once

namespace coral {

class BaseModule;

class HubFeature {
 public:
  HubFeature(const HubFeature&) = delete;
  HubFeature& operator=(const HubFeature&) = delete;

 protected:
  HubFeature() = default;
  ~HubFeature() = default;

  // The hub this is a part of, which raises the events and owns the callbacks. The hub defines it once for every
  // feature, so that a feature's source needs only the headers of the features it calls, never the whole hub's.
  virtual BaseModule& Module() = 0;
};

}  // namespace coral

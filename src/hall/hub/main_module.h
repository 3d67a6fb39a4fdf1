// The hall's data hub: hall screens ask it for their data, it sends the requests through the facade, keeps what the
// replies bring and raises the CLIENT_ events on which the screens redraw. Its parts are made and defined by feature.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/base_module.h"
#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLGTLoginAck;
}  // namespace KXPROTO

namespace coral {

// Holds each feature's parts, which their sources make, and reaches them only through `HubParts`: a screen includes
// the headers of the parts it calls and calls their accessors, which their feature's source defines.
class MainModule final : public BaseModule {
 public:
  MainModule();
  ~MainModule() override;

  // The parts that `make` made; `make` is one of those in hub_parts.h.
  HubParts& Parts(HubPartsMaker make);

 private:
  void OnLoad() override;
  void OnRelease() override;

  // A new player signing in finds none of the last one's caches.
  void OnLogin(const KXPROTO::CLGTLoginAck& ack);
  void ResetCaches();

  struct Feature {
    HubPartsMaker make;
    std::unique_ptr<HubParts> parts;
  };
  std::vector<Feature> features_;
  int32_t signed_in_user_ = 0;
};

MainModule& Hub();

}  // namespace coral

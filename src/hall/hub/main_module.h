// The hall's data hub: hall screens ask it for their data, it sends the requests through the facade, keeps what the
// replies bring and raises the CLIENT_ events on which the screens redraw. Its parts are made and defined by feature.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/core/base_module.h"
#include "hall/hub/hub_parts.h"

namespace kxproto {
struct CLGTLoginAck;
}  // namespace kxproto

namespace coral {

// Holds each feature, which its source makes, in the slot it names, and reaches it only through `HubParts`: a screen
// includes the headers of the parts it calls and calls their accessors, which find their feature here.
class MainModule final : public BaseModule {
 public:
  MainModule();
  ~MainModule() override;

  HubParts& Feature(HubFeatureSlot slot) { return *features_[static_cast<std::size_t>(slot)]; }

 private:
  void OnLoad() override;
  void OnRelease() override;

  // A new player signing in finds none of the last one's caches.
  void OnLogin(const kxproto::CLGTLoginAck& ack);
  void ResetCaches();

  std::array<std::unique_ptr<HubParts>, kHubFeatureCount> features_;
  int32_t signed_in_user_ = 0;
};

MainModule& Hub();

}  // namespace coral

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
// the headers of the parts it calls and calls their accessors, which find them here by their class.
class MainModule final : public BaseModule {
 public:
  MainModule();
  ~MainModule() override;

  // The part that `tag` names, or null if no feature holds it.
  void* FindPart(const void* tag);

 private:
  void OnLoad() override;
  void OnRelease() override;

  // A new player signing in finds none of the last one's caches.
  void OnLogin(const KXPROTO::CLGTLoginAck& ack);
  void ResetCaches();

  std::vector<std::unique_ptr<HubParts>> features_;
  int32_t signed_in_user_ = 0;
};

MainModule& Hub();

}  // namespace coral

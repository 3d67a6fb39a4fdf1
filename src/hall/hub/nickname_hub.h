// The hub's nicknames: asking for another player's, and keeping the own one once a change succeeded. A screen that
// asks includes this header and calls `Nicknames()`.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class NicknameHub : public HubFeature {
 public:
  void SendPlayerNicknameQueryReq(int32_t user_id);

 protected:
  void Listen(BaseModule& hub) override;
};

NicknameHub& Nicknames();

}  // namespace coral

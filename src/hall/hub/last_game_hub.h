// The hub's last game: whether a game the player left is still running, and taking the player back into it. A screen
// that asks includes this header and calls `LastGames()`.
#pragma once

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFLastGameQueryAck;
}  // namespace kxproto

namespace coral {

class LastGameHub : public HubFeature {
 public:
  void SendLastGameQueryReq();

 protected:
  void Listen(BaseModule& hub) override;

 private:
  void OnLastGameQueryAck(const kxproto::CLPFLastGameQueryAck& ack);
};

LastGameHub& LastGames();

}  // namespace coral

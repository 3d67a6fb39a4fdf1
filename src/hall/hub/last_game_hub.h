// The hub's last game: whether a game the player left is still running, and taking the player back into it. A screen
// that asks includes this header and calls `LastGames()`.
#pragma once

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFLastGameQueryAck;
}  // namespace KXPROTO

namespace coral {

class LastGameHub : public HubFeature {
 public:
  void SendLastGameQueryReq();

 protected:
  void Listen(BaseModule& hub) override;

 private:
  void OnLastGameQueryAck(const KXPROTO::CLPFLastGameQueryAck& ack);
};

LastGameHub& LastGames();

}  // namespace coral

// The facade's groups of send methods as members of the hub, where a feature offers a whole group as it is: they send
// over the facade's connection and raise their events as the facade does, so that `Accounts().SendBankItemQueryReq()`
// sends what `Net().SendBankItemQueryReq()` sends, with no forward of each written again.
#pragma once

#include "account/requests/request_sender.h"

namespace coral {

class HubRequests : public virtual RequestSender {
 public:
  INetComponent& Connection() final;

 protected:
  HubRequests() = default;
  ~HubRequests() override = default;

 private:
  Object& Sender() final;
};

}  // namespace coral

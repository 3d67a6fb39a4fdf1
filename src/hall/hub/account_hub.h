// The hub's account bindings: which of phone, device and WeChat are bound, binding and unbinding them. A screen that
// uses these includes this header and calls `Accounts()`. The vault has a header of its own (vault_hub.h); each
// part has a source of its name, and account_feature.cpp holds the two.
#pragma once

#include <cstdint>
#include <vector>

#include "account/requests/binding_requests.h"
#include "hall/hub/hub_feature.h"
#include "hall/hub/hub_requests.h"

namespace coral {

// The send methods are the facade's own group of them.
class AccountHub : public HubFeature, public virtual HubRequests, public BindingRequests {
 public:
  bool CheckAccountBindState(int32_t bind_type) const;
  // Known once a bind-state reply has come for this player.
  bool HasAccountBindState() const { return account_bind_state_known_; }
  const std::vector<int32_t>& GetAccountBindStateList() const { return account_bind_state_list_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::vector<int32_t> account_bind_state_list_;
  bool account_bind_state_known_ = false;
};

// The hub, as the screens that use only its bindings see it.
AccountHub& Accounts();

}  // namespace coral

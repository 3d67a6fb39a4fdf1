// The hub's account bindings and the vault with its password: their requests, what the replies bring and the CLIENT_
// events raised on them. A screen that uses only these includes this header and calls `Accounts()`; `Hub()` reaches
// the same members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/login_services.h"
#include "account/requests/binding_requests.h"
#include "account/requests/vault_requests.h"
#include "content/tables/item_info.h"
#include "hall/hub/hub_feature.h"
#include "hall/hub/hub_requests.h"

namespace KXPROTO {
struct CLPFBankItemLogInfo;
}  // namespace KXPROTO

namespace coral {

// The bindings' and the vault's send methods are the facade's own groups of them.
class AccountHub : public HubFeature,
                   public VaultPasswordKeeper,
                   public HubRequests,
                   public BindingRequests,
                   public VaultRequests {
 public:
  bool CheckAccountBindState(int32_t bind_type) const;
  // Known once a bind-state reply has come for this player.
  bool HasAccountBindState() const { return accountBindStateKnown; }
  const std::vector<int32_t>& GetAccountBindStateList() const { return accountBindStateList; }
  const std::vector<ItemInfo>& GetBankItemInfoList() const { return bankItemInfoList; }
  const std::vector<KXPROTO::CLPFBankItemLogInfo>& GetBankItemLogInfoList() const { return bankItemLogInfoList; }
  const std::string& GetBankPassword() const { return bankPassword; }
  void ClearBankPassword() { bankPassword.clear(); }
  void ForgetVaultPassword() override { ClearBankPassword(); }

 protected:
  AccountHub();
  ~AccountHub() override;
  void Listen(BaseModule& hub);
  void Reset();

 private:
  std::vector<int32_t> accountBindStateList;
  bool accountBindStateKnown = false;
  std::vector<ItemInfo> bankItemInfoList;
  std::vector<KXPROTO::CLPFBankItemLogInfo> bankItemLogInfoList;
  std::string bankPassword;
};

// The hub, as the screens that use only its bindings and vault see it.
AccountHub& Accounts();

}  // namespace coral

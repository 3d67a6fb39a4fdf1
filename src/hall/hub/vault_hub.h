// The hub's vault: what it holds, its log, storing, fetching and sending items, and its password, which is kept while
// the player is signed in. A screen that uses these includes this header and calls `Vaults()`.
#pragma once

#include <string>
#include <vector>

#include "account/login_services.h"
#include "account/requests/vault_requests.h"
#include "content/tables/item_info.h"
#include "hall/hub/hub_feature.h"
#include "hall/hub/hub_requests.h"

namespace kxproto {
struct CLPFBankItemLogInfo;
}  // namespace kxproto

namespace coral {

// The send methods are the facade's own group of them.
class VaultHub : public HubFeature, public VaultPasswordKeeper, public virtual HubRequests, public VaultRequests {
 public:
  const std::vector<ItemInfo>& GetBankItemInfoList() const { return bank_item_info_list_; }
  const std::vector<kxproto::CLPFBankItemLogInfo>& GetBankItemLogInfoList() const { return bank_item_log_info_list_; }
  const std::string& GetBankPassword() const { return bank_password_; }
  void ClearBankPassword() { bank_password_.clear(); }
  void ForgetVaultPassword() override { ClearBankPassword(); }

 protected:
  VaultHub();
  ~VaultHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::vector<ItemInfo> bank_item_info_list_;
  std::vector<kxproto::CLPFBankItemLogInfo> bank_item_log_info_list_;
  std::string bank_password_;
};

VaultHub& Vaults();

}  // namespace coral

#include "hall/hub/account_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/vault_hub.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using AccountFeature = FeatureHub<HubFeatureSlot::Account, AccountHub, VaultHub>;

AccountHub& Accounts() { return AccountFeature::Loaded<AccountHub>(); }

VaultHub& Vaults() { return AccountFeature::Loaded<VaultHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeAccountParts(BaseModule& hub) { return std::make_unique<AccountFeature>(hub); }

}  // namespace coral

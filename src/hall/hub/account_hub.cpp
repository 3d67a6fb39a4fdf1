// The account's bindings and the vault with its password.
#include "hall/hub/account_hub.h"

#include <algorithm>

#include "account/events/account_events.h"
#include "account/events/vault_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/core/service.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/kept_counts.h"
#include "hall/hub/lobby_hub.h"
#include "hall/hub/vault_hub.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/platform/vault.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

// The feature's parts, in the order in which they start to listen.
using AccountFeature = FeatureHub<HubFeatureSlot::kAccount, AccountHub, VaultHub>;

namespace {

// The item that a vault request named, as its event echoes it.
template <class Echo>
std::optional<ItemInfo> EchoedItem(const Echo& echo) {
  if (!echo.Item) Log::Warn("{0} 没有带回请求的物品", Echo::Name);
  return echo.Item ? std::optional(ToItemInfo(*echo.Item)) : std::nullopt;
}

// A fetch or a send takes the item that it names out of the vault.
template <class Echo>
void TakeOut(std::vector<ItemInfo>& items, const Echo& echo) {
  if (const auto taken = EchoedItem(echo)) TakeFromVault(items, *taken);
}

}  // namespace

AccountHub& Accounts() { return AccountFeature::Loaded<AccountHub>(); }

void AccountHub::Reset() {
  accountBindStateList.clear();
  accountBindStateKnown = false;
}

VaultHub& Vaults() { return AccountFeature::Loaded<VaultHub>(); }

// Here, where the records its members hold are complete.
VaultHub::VaultHub() = default;
VaultHub::~VaultHub() = default;

void VaultHub::Reset() {
  bankItemInfoList.clear();
  bankItemLogInfoList.clear();
  bankPassword.clear();
}

void AccountHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_ACCOUNT_BIND_STATE_ACK, [this](const CLPFAccountBindStateAck& ack) {
    if (ack.errcode == 0) {
      accountBindStateList.assign(ack.bind_type_array.begin(), ack.bind_type_array.end());
      accountBindStateKnown = true;
    }
    Module().Raise(MsgType::CLIENT_ACCOUNT_BIND_STATE_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_ACCOUNT_PHONE_BIND_ACK,
                  [this](const CLPFAccountPhoneBindAck&, const PhoneBindAsked& echo) {
                    Player().Phone = echo.Phone;
                    ToastDone();
                    Module().Raise(MsgType::CLIENT_ACCOUNT_PHONE_BIND_ACK);
                  });
  ListenToSuccess(hub, MsgType::NET_ACCOUNT_PHONE_CHANGE1_ACK, [this](const CLPFAccountPhoneChange1Ack&) {
    Module().Raise(MsgType::CLIENT_ACCOUNT_PHONE_CHANGE1_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_ACCOUNT_PHONE_CHANGE2_ACK,
                  [this](const CLPFAccountPhoneChange2Ack&, const PhoneChangeAsked& echo) {
                    Player().Phone = echo.Phone;
                    ToastDone();
                    Module().Raise(MsgType::CLIENT_ACCOUNT_PHONE_CHANGE2_ACK);
                  });
  ListenToSuccess(hub, MsgType::NET_ACCOUNT_UNIFORM_BIND_ACK,
                  [this](const CLPFAccountUniformBindAck&, const UniformBindAsked& echo) {
                    accountBindStateList.push_back(echo.Type);
                    ToastDone();
                    Module().Raise(MsgType::CLIENT_ACCOUNT_UNIFORM_BIND_ACK);
                  });
  ListenToSuccess(hub, MsgType::NET_ACCOUNT_UNIFORM_UNBIND_ACK,
                  [this](const CLPFAccountUniformUnbindAck&, const UniformUnbindAsked& echo) {
                    const int32_t type = echo.Type;
                    const auto found = std::ranges::find(accountBindStateList, type);
                    if (found != accountBindStateList.end()) accountBindStateList.erase(found);
                    ToastDone();
                    Module().Raise(MsgType::CLIENT_ACCOUNT_UNIFORM_UNBIND_ACK);
                  });
}

void VaultHub::Listen(BaseModule& hub) {
  // The login screen forgets the password through the hub, for as long as the hub is there.
  Service<VaultPasswordKeeper>::Connect(std::shared_ptr<VaultPasswordKeeper>(hub.shared_from_this(), this));
  ListenToSuccess(hub, MsgType::NET_BANK_PASSWORD_INIT_ACK,
                  [this](const CLPFBankPasswordInitAck&, const BankPasswordInitAsked& echo) {
                    Player().BankPasswordFlag = 1;
                    bankPassword = echo.Password;
                    Module().Raise(MsgType::CLIENT_BANK_PASSWORD_INIT_ACK);
                  });
  ListenToSuccess(hub, MsgType::NET_BANK_PASSWORD_VERIFY_ACK,
                  [this](const CLPFBankPasswordVerifyAck&, const BankPasswordVerifyAsked& echo) {
                    bankPassword = echo.Password;
                    Module().Raise(MsgType::CLIENT_BANK_PASSWORD_VERIFY_ACK);
                  });
  ListenToSuccess(hub, MsgType::NET_BANK_PASSWORD_MODIFY_ACK,
                  [this](const CLPFBankPasswordModifyAck&, const BankPasswordModifyAsked& echo) {
                    bankPassword = echo.Password;
                    Module().Raise(MsgType::CLIENT_BANK_PASSWORD_MODIFY_ACK);
                    Toast("密码修改成功");
                  });
  ListenToSuccess(hub, MsgType::NET_BANK_PASSWORD_RESET_ACK,
                  [this](const CLPFBankPasswordResetAck&, const BankPasswordResetAsked& echo) {
                    bankPassword = echo.Password;
                    Module().Raise(MsgType::CLIENT_BANK_PASSWORD_RESET_ACK);
                    Toast("密码修改成功");
                  });
  ListenToSuccess(hub, MsgType::NET_BANK_ITEM_QUERY_ACK, [this](const CLPFBankItemQueryAck& ack) {
    bankItemInfoList = ToItemInfos(ack.items);
    Module().Raise(MsgType::CLIENT_BANK_ITEM_QUERY_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_BANK_ITEM_STORE_ACK,
                  [this](const CLPFBankItemStoreAck&, const BankItemStoreAsked& echo) {
                    if (const auto stored = EchoedItem(echo)) StoreInVault(bankItemInfoList, *stored);
                    Module().Raise(MsgType::CLIENT_BANK_ITEM_STORE_ACK);
                    Toast("存入成功");
                  });
  ListenToSuccess(hub, MsgType::NET_BANK_ITEM_FETCH_ACK,
                  [this](const CLPFBankItemFetchAck&, const BankItemFetchAsked& echo) {
                    TakeOut(bankItemInfoList, echo);
                    Module().Raise(MsgType::CLIENT_BANK_ITEM_FETCH_ACK);
                    Toast("取出成功");
                  });
  ListenToSuccess(hub, MsgType::NET_BANK_ITEM_SEND_ACK,
                  [this](const CLPFBankItemSendAck&, const BankItemSendAsked& echo) {
                    TakeOut(bankItemInfoList, echo);
                    Module().Raise(MsgType::CLIENT_BANK_ITEM_SEND_ACK);
                    Toast("赠送成功");
                  });
  ListenToSuccess(hub, MsgType::NET_BANK_ITEM_LOG_QUERY_ACK, [this](const CLPFBankItemLogQueryAck& ack) {
    bankItemLogInfoList = ack.log_array;
    Module().Raise(MsgType::CLIENT_BANK_ITEM_LOG_QUERY_ACK);
  });
}

bool AccountHub::CheckAccountBindState(int32_t bind_type) const {
  return std::ranges::count(accountBindStateList, bind_type) > 0;
}

void lobby::ForgetVaultPassword() { Vaults().ClearBankPassword(); }

bool lobby::HasVaultPassword() { return !Vaults().GetBankPassword().empty(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeAccountParts(BaseModule& hub) { return std::make_unique<AccountFeature>(hub); }

}  // namespace coral

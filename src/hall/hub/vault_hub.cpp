/*
 * Mirrors the player's vault: its items, its log and the password last accepted. Query replies
 * replace the lists, while store, fetch and send replies adjust the item list from the request's
 * echo, without a new query. The four password replies keep the password that their request
 * carried. Each handler updates its state before raising its event, so that listeners read the new
 * contents.
 */
#include "hall/hub/vault_hub.h"

#include <algorithm>

#include "account/events/account_events.h"
#include "account/events/vault_events.h"
#include "account/game_player.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/core/service.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/kept_counts.h"
#include "hall/hub/lobby_hub.h"
#include "net/protocol/platform/vault.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

namespace {

// The item that a vault request named, as its event echoes it.
template <class Echo>
std::optional<ItemInfo> EchoedItem(const Echo& echo) {
  // A missing item is logged and gives none, so the callers leave the vault list alone but still
  // raise their event and show their toast.
  if (!echo.Item) log::Warn("{0} 没有带回请求的物品", Echo::kName);
  return echo.Item ? std::optional(ToItemInfo(*echo.Item)) : std::nullopt;
}

// A fetch or a send takes the item that it names out of the vault.
template <class Echo>
void TakeOut(std::vector<ItemInfo>& items, const Echo& echo) {
  if (const auto taken = EchoedItem(echo)) TakeFromVault(items, *taken);
}

}  // namespace

// Here, where the records its members hold are complete.
VaultHub::VaultHub() = default;

VaultHub::~VaultHub() = default;

// The password goes together with the lists, so HasVaultPassword answers false until another
// password reply succeeds.
void VaultHub::Reset() {
  bank_item_info_list_.clear();
  bank_item_log_info_list_.clear();
  bank_password_.clear();
}

// The keeper's pointer uses the aliasing form of shared_ptr: it shares ownership of the hub module
// but points at this part, which gets no owner of its own. Because of shared_from_this, the hub
// must already be held by a shared_ptr when listening starts.
void VaultHub::Listen(BaseModule& hub) {
  // The login screen forgets the password through the hub, for as long as the hub is there.
  Service<VaultPasswordKeeper>::Connect(std::shared_ptr<VaultPasswordKeeper>(hub.shared_from_this(), this));
  ListenToSuccess(hub, msg_type::NET_BANK_PASSWORD_INIT_ACK,
                  [this](const CLPFBankPasswordInitAck&, const BankPasswordInitAsked& echo) {
                    // Of the four password handlers only this one sets the player's flag; the
                    // others change just the kept password.
                    Player().bank_password_flag = 1;
                    bank_password_ = echo.Password;
                    Module().Raise(msg_type::CLIENT_BANK_PASSWORD_INIT_ACK);
                  });
  ListenToSuccess(hub, msg_type::NET_BANK_PASSWORD_VERIFY_ACK,
                  [this](const CLPFBankPasswordVerifyAck&, const BankPasswordVerifyAsked& echo) {
                    bank_password_ = echo.Password;
                    Module().Raise(msg_type::CLIENT_BANK_PASSWORD_VERIFY_ACK);
                  });
  ListenToSuccess(hub, msg_type::NET_BANK_PASSWORD_MODIFY_ACK,
                  [this](const CLPFBankPasswordModifyAck&, const BankPasswordModifyAsked& echo) {
                    bank_password_ = echo.Password;
                    Module().Raise(msg_type::CLIENT_BANK_PASSWORD_MODIFY_ACK);
                    Toast("密码修改成功");
                  });
  ListenToSuccess(hub, msg_type::NET_BANK_PASSWORD_RESET_ACK,
                  [this](const CLPFBankPasswordResetAck&, const BankPasswordResetAsked& echo) {
                    bank_password_ = echo.Password;
                    Module().Raise(msg_type::CLIENT_BANK_PASSWORD_RESET_ACK);
                    Toast("密码修改成功");
                  });
  ListenToSuccess(hub, msg_type::NET_BANK_ITEM_QUERY_ACK, [this](const CLPFBankItemQueryAck& ack) {
    // The whole list is replaced, so local changes made by earlier store, fetch and send replies
    // give way to the server's answer.
    bank_item_info_list_ = ToItemInfos(ack.items);
    Module().Raise(msg_type::CLIENT_BANK_ITEM_QUERY_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_BANK_ITEM_STORE_ACK,
                  [this](const CLPFBankItemStoreAck&, const BankItemStoreAsked& echo) {
                    // The acknowledgement is not read: what was stored is the item that the
                    // request named.
                    if (const auto stored = EchoedItem(echo)) StoreInVault(bank_item_info_list_, *stored);
                    Module().Raise(msg_type::CLIENT_BANK_ITEM_STORE_ACK);
                    Toast("存入成功");
                  });
  ListenToSuccess(hub, msg_type::NET_BANK_ITEM_FETCH_ACK,
                  [this](const CLPFBankItemFetchAck&, const BankItemFetchAsked& echo) {
                    // This only takes the item out of the vault list; nothing is added to the
                    // player's other items here.
                    TakeOut(bank_item_info_list_, echo);
                    Module().Raise(msg_type::CLIENT_BANK_ITEM_FETCH_ACK);
                    Toast("取出成功");
                  });
  ListenToSuccess(hub, msg_type::NET_BANK_ITEM_SEND_ACK,
                  [this](const CLPFBankItemSendAck&, const BankItemSendAsked& echo) {
                    // For this list a gift is the same as a fetch: the item leaves the vault, and
                    // the recipient plays no part.
                    TakeOut(bank_item_info_list_, echo);
                    Module().Raise(msg_type::CLIENT_BANK_ITEM_SEND_ACK);
                    Toast("赠送成功");
                  });
  ListenToSuccess(hub, msg_type::NET_BANK_ITEM_LOG_QUERY_ACK, [this](const CLPFBankItemLogQueryAck& ack) {
    bank_item_log_info_list_ = ack.log_array;
    Module().Raise(msg_type::CLIENT_BANK_ITEM_LOG_QUERY_ACK);
  });
}

void lobby::ForgetVaultPassword() { Vaults().ClearBankPassword(); }

// An empty string stands for no password kept, so this tells whether one is held now, not whether
// the player has ever set one; that is what bank_password_flag records.
bool lobby::HasVaultPassword() { return !Vaults().GetBankPassword().empty(); }

}  // namespace coral

/*
 * Keeps a password-protected store of items for each account and moves items between it, what the
 * player carries and other players' vaults. Init, Verify and Reset open the vault, and each login
 * closes it again. Query, Store, Fetch, Send and LogQuery demand an open vault before anything
 * else. Movements are written to the logs of the accounts involved, and the handlers make their
 * checks before they change any count, so a refused request moves nothing.
 */
#include "sandbox/features/vault.h"

#include <algorithm>

#include "content/tables/item_table.h"
#include "net/protocol/platform/player.h"
#include "sandbox/roster.h"
#include "sandbox/scrambling.h"
#include "sandbox/session.h"
#include "sandbox/wire_items.h"

namespace coral::sandbox {
namespace {

constexpr size_t kPasswordDigits = 6;
constexpr char kVaultZone[] = "86";

// The replies' codes.
constexpr int kAlreadySet = 1;
constexpr int kBadFormat = 2;
// Each reply has its own set of codes, so the same number means different things in different
// replies.
constexpr int kVaultWrongPassword = 1;
constexpr int kNoPasswordYet = 2;
constexpr int kWrongOldPassword = 1;
constexpr int kVaultWrongCode = 1;
constexpr int kVaultNoPhone = 2;
constexpr int kResetBadFormat = 3;
constexpr int kLocked = 1;
constexpr int kTooFewCarried = 2;
constexpr int kTooFewStored = 2;
constexpr int kVaultBadCount = 3;
constexpr int kVaultNoSuchPlayer = 3;
constexpr int kVaultToSelf = 4;
constexpr int kBelowMinimum = 5;
constexpr int kNicknameUnknown = 1;

}  // namespace

VaultFeature::VaultFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&VaultFeature::Init);
  On(&VaultFeature::Verify);
  On(&VaultFeature::Modify);
  On(&VaultFeature::Reset);
  On(&VaultFeature::Query);
  On(&VaultFeature::Store);
  On(&VaultFeature::Fetch);
  On(&VaultFeature::Send);
  On(&VaultFeature::LogQuery);
  On(&VaultFeature::Nickname);
}

// The state outlives the session, so without this a vault opened in an earlier session would still
// be open.
void VaultFeature::OnLogin(Session& session) { session.Player().State<Vault>().unlocked = false; }

void VaultFeature::AddLoginExtras(Account& account, ValueMap& extras) {
  Put(extras, "bank_password_flag", account.State<Vault>().password.empty() ? 0 : 1);
}

// Returns an empty string for anything but exactly six digits once unscrambled. Callers rely on
// this: an empty result is a bad format, and it cannot match a stored password, which is never
// empty once set.
std::string VaultFeature::PasswordOf(const std::string& scrambled) const {
  std::string password = Unscramble(scrambled, sandbox_.ClientSettings().scrambler_key, sandbox_.ClientSettings());
  const bool digits =
      password.size() == kPasswordDigits && std::ranges::all_of(password, [](char c) { return c >= '0' && c <= '9'; });
  return digits ? password : std::string();
}

// An item belongs in the vault if its table row has a minimum amount for sending. The count must
// be positive, as a count of -5 would pass the stock checks and turn a withdrawal into a gain.
bool VaultFeature::Keeps(const kxproto::CLPFItemInfo& item) const {
  const auto row = TableOf<TItem>().GetRow(item.item_id, item.item_sub_id);
  return row && row->BankMinSendAmount > 0 && item.item_count > 0;
}

void VaultFeature::Note(Account& owner, int8_t type, const kxproto::CLPFItemInfo& item, const Account& other) {
  auto& log = owner.State<Vault>().log;
  log.push_front({.log_type = type,
                  .item = item,
                  .refer_user_id = other.user_id,
                  .refer_nickname = other.nickname,
                  .timestamp = static_cast<uint32_t>(sandbox_.NowSeconds()),
                  .unique_id = next_log_id_++});
  // One entry is added per call, so dropping one from the back, the oldest, is enough to hold the
  // limit.
  if (log.size() > kLogLength) log.pop_back();
}

CLPFBankPasswordInitAck VaultFeature::Init(Account& player, const CLPFBankPasswordInitReq& request) {
  Vault& vault = player.State<Vault>();
  Require(vault.password.empty(), kAlreadySet);
  std::string password = PasswordOf(request.password);
  Require(!password.empty(), kBadFormat);
  vault.password = std::move(password);
  vault.unlocked = true;
  return {};
}

CLPFBankPasswordVerifyAck VaultFeature::Verify(Account& player, const CLPFBankPasswordVerifyReq& request) {
  Vault& vault = player.State<Vault>();
  Require(!vault.password.empty(), kNoPasswordYet);
  Require(PasswordOf(request.password) == vault.password, kVaultWrongPassword);
  vault.unlocked = true;
  return {};
}

CLPFBankPasswordModifyAck VaultFeature::Modify(Account& player, const CLPFBankPasswordModifyReq& request) {
  Vault& vault = player.State<Vault>();
  // An unset password is refused with the same code as a wrong one. The change leaves the vault
  // open or closed as it was.
  Require(!vault.password.empty() && PasswordOf(request.origin_password) == vault.password, kWrongOldPassword);
  std::string password = PasswordOf(request.new_password);
  Require(!password.empty(), kBadFormat);
  vault.password = std::move(password);
  return {};
}

CLPFBankPasswordResetAck VaultFeature::Reset(Account& player, const CLPFBankPasswordResetReq& request) {
  Require(!player.phone.empty(), kVaultNoPhone);
  // The code goes to the account's own phone, named by the phone or by the account's number.
  const bool names_player = request.phone == player.phone || request.phone == std::to_string(player.user_id);
  Require(
      names_player && request.sms_app_key == sandbox_.ClientSettings().sms_app_key && request.sms_zone == kVaultZone,
      kVaultWrongCode);
  // The new password is checked before the SMS code is used, so a badly formed one is turned down
  // without touching the code.
  std::string password = PasswordOf(request.new_password);
  Require(!password.empty(), kResetBadFormat);
  Require(sandbox_.GetIdentities().UseSmsCode(request.phone, request.sms_code), kVaultWrongCode);
  Vault& vault = player.State<Vault>();
  vault.password = std::move(password);
  vault.unlocked = true;
  return {};
}

CLPFBankItemQueryAck VaultFeature::Query(Account& player, const CLPFBankItemQueryReq&) {
  const Vault& vault = player.State<Vault>();
  Require(vault.unlocked, kLocked);
  Items items;
  for (const auto& [item, count] : vault.items) {
    // Withdrawals leave entries with a count of zero in the map, and these are not listed.
    if (count > 0) items.push_back(ItemInfo::Of(item, count));
  }
  return {.items = ToWire(items)};
}

CLPFBankItemStoreAck VaultFeature::Store(Account& player, const CLPFBankItemStoreReq& request) {
  Vault& vault = player.State<Vault>();
  Require(vault.unlocked, kLocked);
  Require(Keeps(request.item), kVaultBadCount);
  // Taking comes first and can fail, so the vault is credited with what the player has really
  // given up.
  Require(Take(player, {FromWire(request.item)}), kTooFewCarried);
  vault.items[{request.item.item_id, request.item.item_sub_id}] += request.item.item_count;
  Note(player, kStored, request.item, player);
  return {};
}

CLPFBankItemFetchAck VaultFeature::Fetch(Account& player, const CLPFBankItemFetchReq& request) {
  Vault& vault = player.State<Vault>();
  Require(vault.unlocked, kLocked);
  Require(Keeps(request.item), kVaultBadCount);
  int64_t& stored = vault.items[{request.item.item_id, request.item.item_sub_id}];
  Require(stored >= request.item.item_count, kTooFewStored);
  stored -= request.item.item_count;
  Give(player, {FromWire(request.item)});
  Note(player, kFetched, request.item, player);
  return {};
}

CLPFBankItemSendAck VaultFeature::Send(Account& player, const CLPFBankItemSendReq& request) {
  Vault& vault = player.State<Vault>();
  Require(vault.unlocked, kLocked);
  Require(Keeps(request.item), kVaultBadCount);
  Require(request.user_id != player.user_id, kVaultToSelf);
  Account* receiver = sandbox_.GetRoster().Find(request.user_id);
  Require(receiver != nullptr, kVaultNoSuchPlayer);
  // The row is used without a null check because Keeps has already found it.
  const auto row = TableOf<TItem>().GetRow(request.item.item_id, request.item.item_sub_id);
  // The minimum holds for sending alone: with a minimum of 100, storing 99 is accepted but sending
  // 99 is refused.
  Require(request.item.item_count >= row->BankMinSendAmount, kBelowMinimum);
  int64_t& stored = vault.items[{request.item.item_id, request.item.item_sub_id}];
  Require(stored >= request.item.item_count, kTooFewStored);
  stored -= request.item.item_count;
  // The items go into the receiver's vault, not to what they carry, and each side's log names the
  // other player.
  receiver->State<Vault>().items[{request.item.item_id, request.item.item_sub_id}] += request.item.item_count;
  Note(player, kSent, request.item, *receiver);
  Note(*receiver, kReceived, request.item, player);
  return {};
}

CLPFBankItemLogQueryAck VaultFeature::LogQuery(Account& player, const CLPFBankItemLogQueryReq&) {
  const Vault& vault = player.State<Vault>();
  Require(vault.unlocked, kLocked);
  return {.log_array = {vault.log.begin(), vault.log.end()}};
}

CLPFPlayerNicknameQueryAck VaultFeature::Nickname(Account&, const CLPFPlayerNicknameQueryReq& request) {
  const Account* other = sandbox_.GetRoster().Find(request.user_id);
  Require(other != nullptr, kNicknameUnknown);
  return {.nickname = other->nickname};
}

}  // namespace coral::sandbox

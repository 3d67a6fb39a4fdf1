// The vault: a store for gold and warheads behind a six-digit password of its own, from which a player takes things
// back or gives them to another player's vault; the password is set once, changed with the old one, or reset by an SMS
// code sent to the bound phone. Also answers who a user id belongs to, as a gift's receiver is checked.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "net/protocol/platform/vault.h"
#include "sandbox/feature.h"

namespace kxproto {
struct CLPFPlayerNicknameQueryAck;
struct CLPFPlayerNicknameQueryReq;
}  // namespace kxproto

namespace coral::sandbox {

class VaultFeature final : public Feature {
 public:
  // The movements that the log keeps, the newest first.
  static constexpr size_t kLogLength = kxproto::CLPFBankItemLogQueryAck::kLogArrayMaxLength;
  static constexpr int8_t kStored = 1;
  static constexpr int8_t kFetched = 2;
  static constexpr int8_t kSent = 3;
  static constexpr int8_t kReceived = 4;

  struct Vault {
    std::string password;   // empty until the first one is set
    bool unlocked = false;  // since this sign-in
    std::map<ItemKey, int64_t> items;
    std::deque<kxproto::CLPFBankItemLogInfo> log;
  };

  explicit VaultFeature(Sandbox& sandbox);

  void OnLogin(Session& session) override;
  void AddLoginExtras(Account& account, ValueMap& extras) override;

 private:
  CLPFBankPasswordInitAck Init(Account& player, const CLPFBankPasswordInitReq& request);
  CLPFBankPasswordVerifyAck Verify(Account& player, const CLPFBankPasswordVerifyReq& request);
  CLPFBankPasswordModifyAck Modify(Account& player, const CLPFBankPasswordModifyReq& request);
  CLPFBankPasswordResetAck Reset(Account& player, const CLPFBankPasswordResetReq& request);
  CLPFBankItemQueryAck Query(Account& player, const CLPFBankItemQueryReq& request);
  CLPFBankItemStoreAck Store(Account& player, const CLPFBankItemStoreReq& request);
  CLPFBankItemFetchAck Fetch(Account& player, const CLPFBankItemFetchReq& request);
  CLPFBankItemSendAck Send(Account& player, const CLPFBankItemSendReq& request);
  CLPFBankItemLogQueryAck LogQuery(Account& player, const CLPFBankItemLogQueryReq& request);
  CLPFPlayerNicknameQueryAck Nickname(Account& player, const CLPFPlayerNicknameQueryReq& request);

  // The six digits that the client scrambled; empty for anything else.
  std::string PasswordOf(const std::string& scrambled) const;
  // A positive count of a kind that the vault keeps.
  bool Keeps(const kxproto::CLPFItemInfo& item) const;
  void Note(Account& owner, int8_t type, const kxproto::CLPFItemInfo& item, const Account& other);

  int32_t next_log_id_ = 1;
};

}  // namespace coral::sandbox

// A guild's warehouse: members donate items to it, the chairman hands them out to members, and its journal keeps
// both. The guilds that exist from the start have a stocked warehouse and a journal of their members' donations, and
// a player who joins one is handed a welcome gift from it.
#pragma once

#include <map>
#include <vector>

#include "net/protocol/platform/guild_benefits.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class GuildWarehouseFeature final : public Feature {
 public:
  static constexpr int8_t kDonated = 1;
  static constexpr int8_t kHandedOut = 2;
  static constexpr size_t kLinesPerPage = CLPFGuildBagQueryLogAck::kLogArrayMaxLength;

  struct Store {
    std::vector<CLPFGuildBagItem> items;   // in the order they first came in
    std::vector<CLPFGuildBagLog> journal;  // the newest first
  };

  explicit GuildWarehouseFeature(Sandbox& sandbox);

  void OnStart() override;

  Store& StoreOf(int32_t guild_id) { return stores_[guild_id]; }
  // Puts an item into the store with its journal line, as a member's donation or a test arranges it.
  void Donate(int32_t guild_id, const Account& member, ItemKey item, int64_t count);

 private:
  static constexpr int kNoGuild = 1;
  static constexpr int kStoreTooFew = 2;
  static constexpr int kStoreVipTooLow = 3;
  static constexpr int kNotDonatable = 4;
  static constexpr int kStoreBadCount = 5;
  static constexpr int kNotChairman = 2;
  static constexpr int kFetchTooFew = 3;
  static constexpr int kNotMember = 4;
  static constexpr int kFetchBadCount = 5;

  CLPFGuildBagQueryInfoAck Query(Account& player, const CLPFGuildBagQueryInfoReq&);
  CLPFGuildBagQueryLogAck Journal(Account& player, const CLPFGuildBagQueryLogReq& request);
  CLPFGuildBagStoreItemAck StoreItem(Account& player, const CLPFGuildBagStoreItemReq& request);
  CLPFGuildBagFetchItemAck FetchItem(Account& player, const CLPFGuildBagFetchItemReq& request);

  int32_t GuildIdOf(Account& account) const;
  // The least that can move at once, or 0 for an item that a warehouse does not take.
  int64_t DonateGroup(ItemKey item) const;
  CLPFGuildBagLog& Note(Store& store, const Account& member, int8_t type, ItemKey item, int64_t count, uint32_t when);
  int64_t& Stock(Store& store, ItemKey item);
  void Welcome(Account& member, int32_t guild_id);

  std::map<int32_t, Store> stores_;
};

}  // namespace coral::sandbox

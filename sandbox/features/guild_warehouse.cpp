/*
 * Keeps a stock of items and a journal for each guild, and moves items between them and the
 * members' accounts. Each movement changes a stock count and adds a journal line through Note, and
 * the two must stay paired for the journal to explain the stock. Donations come in whole groups,
 * as DonateGroup reads them from the item table. Joining a guild triggers Welcome through the
 * GuildJoined event. OnStart needs the seeded guilds to be there already.
 */
#include "sandbox/features/guild_warehouse.h"

#include <algorithm>

#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "sandbox/features/guilds.h"

namespace coral::sandbox {
namespace {

constexpr int kSeededDonationsPerMember = 3;
constexpr int kSeededGroupsAtMost = 4;
// 45 minutes between one seeded donation and the next.
constexpr uint32_t kSeededSpacingSeconds = 2'700;

}  // namespace

GuildWarehouseFeature::GuildWarehouseFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&GuildWarehouseFeature::Query);
  On(&GuildWarehouseFeature::Journal);
  On(&GuildWarehouseFeature::StoreItem);
  On(&GuildWarehouseFeature::FetchItem);
  Subscribe<GuildJoined>([this](Account& member, const GuildJoined& joined) { Welcome(member, joined.guild_id); });
}

void GuildWarehouseFeature::OnStart() {
  std::vector<ItemKey> donatable;
  for (const auto& row : TableOf<TItem>().Rows()) {
    if (row->WarehouseView == 1 && row->DonateGroup > 0) donatable.push_back({row->Id, row->SubId});
  }
  // Without donatable items there is nothing to pick from, so the seeded warehouses stay empty.
  if (donatable.empty()) return;
  Random& random = sandbox_.GetRandom();
  const uint32_t now = sandbox_.NowSeconds();
  for (auto& [id, guild] : sandbox_.Get<GuildsFeature>().Guilds()) {
    Store& store = StoreOf(id);
    // Starts far enough back for the donations to run up to the present. Four members make 12
    // donations, so this is 32,400 seconds ago, and each step adds 2,700 before its line is
    // written, which puts the twelfth at now. Going from old to new matters because Note inserts
    // at the front.
    uint32_t when =
        now - kSeededSpacingSeconds * kSeededDonationsPerMember * static_cast<uint32_t>(guild.members.size());
    for (const int32_t user_id : guild.members) {
      const Account* member = sandbox_.GetRoster().Find(user_id);
      if (!member) continue;
      for (int i = 0; i < kSeededDonationsPerMember; ++i) {
        const ItemKey item = random.Pick(donatable);
        const int64_t count = DonateGroup(item) * random.Range(1, kSeededGroupsAtMost + 1);
        Stock(store, item) += count;
        Note(store, *member, kDonated, item, count, when += kSeededSpacingSeconds);
      }
    }
    // The chairman has handed a little back out.
    const Account* chairman = sandbox_.GetRoster().Find(guild.info.president_id);
    // Handing out needs a second member: Found adds the chairman first, so members[1] is the first
    // one who is not the chairman.
    if (guild.members.size() < 2 || !chairman || store.items.empty()) continue;
    const Account* receiver = sandbox_.GetRoster().Find(guild.members[1]);
    CLPFGuildBagItem& given = store.items.front();
    const int64_t count = DonateGroup({given.item_id, given.item_sub_id});
    if (!receiver || given.item_count < count) continue;
    given.item_count -= count;
    Note(store, *receiver, kHandedOut, {given.item_id, given.item_sub_id}, count, now - kSeededSpacingSeconds / 2);
  }
}

// Makes none of StoreItem's checks on group size, VIP level or possession and takes nothing from
// the member, so the caller answers for the count.
void GuildWarehouseFeature::Donate(int32_t guild_id, const Account& member, ItemKey item, int64_t count) {
  Store& store = StoreOf(guild_id);
  Stock(store, item) += count;
  Note(store, member, kDonated, item, count, sandbox_.NowSeconds());
}

CLPFGuildBagQueryInfoAck GuildWarehouseFeature::Query(Account& player, const CLPFGuildBagQueryInfoReq&) {
  const int32_t guild_id = GuildIdOf(player);
  CLPFGuildBagQueryInfoAck reply;
  for (const CLPFGuildBagItem& item : StoreOf(guild_id).items) {
    // An entry stays in the store when its count falls to zero. Skipping it before the length
    // check keeps used-up items from taking room in the reply.
    if (item.item_count <= 0) continue;
    if (reply.item_array.size() == CLPFGuildBagQueryInfoAck::kItemArrayMaxLength) break;
    reply.item_array.push_back(item);
  }
  return reply;
}

CLPFGuildBagQueryLogAck GuildWarehouseFeature::Journal(Account& player, const CLPFGuildBagQueryLogReq& request) {
  const Store& store = StoreOf(GuildIdOf(player));
  CLPFGuildBagQueryLogAck reply;
  // A negative page would turn into a huge index in the cast below. A page past the end also gives
  // an empty reply, because the loop never starts.
  if (request.page_index < 0) return reply;
  const size_t first = static_cast<size_t>(request.page_index) * kLinesPerPage;
  for (size_t i = first; i < store.journal.size() && i < first + kLinesPerPage; ++i) {
    reply.log_array.push_back(store.journal[i]);
  }
  return reply;
}

CLPFGuildBagStoreItemAck GuildWarehouseFeature::StoreItem(Account& player, const CLPFGuildBagStoreItemReq& request) {
  const int32_t guild_id = GuildIdOf(player);
  const ItemKey item{request.item.item_id, request.item.item_sub_id};
  const int64_t group = DonateGroup(item);
  const int64_t count = request.item.item_count;
  // The group is checked first because the next line divides by it. With a group of 10, a count of
  // 30 passes and 25 is refused.
  Require(group > 0, kNotDonatable);
  Require(count > 0 && count % group == 0, kStoreBadCount);
  const auto global = TableOf<TGlobal>().GetRow(1);
  // Without the settings row no VIP limit applies.
  Require(!global || player.vip_level >= global->GuildBagStoreItemVipLimit, kStoreVipTooLow);
  // Take comes after the other checks, so a refused request costs the player nothing, and the
  // stock grows only once the items are taken.
  Require(Take(player, {ItemInfo::Of(item, count)}), kStoreTooFew);
  Store& store = StoreOf(guild_id);
  Stock(store, item) += count;
  return {.bag_log = Note(store, player, kDonated, item, count, sandbox_.NowSeconds())};
}

CLPFGuildBagFetchItemAck GuildWarehouseFeature::FetchItem(Account& player, const CLPFGuildBagFetchItemReq& request) {
  const int32_t guild_id = GuildIdOf(player);
  Require(player.State<GuildsFeature::Membership>().job == GuildsFeature::kChairman, kNotChairman);
  Account* member = sandbox_.GetRoster().Find(request.user_id);
  // The receiver must be in the chairman's own guild. The chairman passes this check too and can
  // hand items to himself.
  Require(member && member->State<GuildsFeature::Membership>().guild_id == guild_id, kNotMember);
  const ItemKey item{request.item.item_id, request.item.item_sub_id};
  // An item that the table no longer lists as donatable has a group of 0. Treating it as 1 keeps
  // the remainder below valid and lets such stock still be handed out, in any count.
  const int64_t group = std::max<int64_t>(DonateGroup(item), 1);
  const int64_t count = request.item.item_count;
  Require(count > 0 && count % group == 0, kFetchBadCount);
  Store& store = StoreOf(guild_id);
  // For an item the guild never held, Stock adds an entry, and the check below then refuses the
  // request. Query leaves entries without stock out of its reply.
  int64_t& stock = Stock(store, item);
  Require(stock >= count, kFetchTooFew);
  stock -= count;
  Give(*member, {ItemInfo::Of(item, count)});
  return {.bag_log = Note(store, *member, kHandedOut, item, count, sandbox_.NowSeconds())};
}

// One group of the first item the store has enough of, as the chairman would hand it out.
void GuildWarehouseFeature::Welcome(Account& member, int32_t guild_id) {
  // Seeding guilds publishes GuildJoined for the made-up players too, and they must not use up the
  // stock.
  if (member.is_bystander) return;
  Store& store = StoreOf(guild_id);
  for (CLPFGuildBagItem& held : store.items) {
    const ItemKey item{held.item_id, held.item_sub_id};
    const int64_t group = DonateGroup(item);
    // Without the test for a group of 0, an item that is not donatable would pass the count check
    // and be given out as an empty gift.
    if (group <= 0 || held.item_count < group) continue;
    held.item_count -= group;
    Give(member, {ItemInfo::Of(item, group)});
    Note(store, member, kHandedOut, item, group, sandbox_.NowSeconds());
    return;
  }
}

int32_t GuildWarehouseFeature::GuildIdOf(Account& account) const {
  const int32_t guild_id = account.State<GuildsFeature::Membership>().guild_id;
  Require(guild_id != 0, kNoGuild);
  return guild_id;
}

// Passes on the table's number unchanged, even if it is zero or negative, which is why callers
// test for more than 0.
int64_t GuildWarehouseFeature::DonateGroup(ItemKey item) const {
  const auto row = TableOf<TItem>().GetRow(item.id, item.sub_id);
  return row && row->WarehouseView == 1 ? row->DonateGroup : 0;
}

// Inserting at the front keeps the newest line first, as Journal's paging expects. The returned
// reference points into the vector and is good only until the next line is added.
CLPFGuildBagLog& GuildWarehouseFeature::Note(Store& store, const Account& member, int8_t type, ItemKey item,
                                             int64_t count, uint32_t when) {
  return *store.journal.insert(store.journal.begin(), CLPFGuildBagLog{.user_id = member.user_id,
                                                                      .nickname = member.nickname,
                                                                      .type = type,
                                                                      .item_id = item.id,
                                                                      .item_sub_id = item.sub_id,
                                                                      .item_count = count,
                                                                      .timestamp = when});
}

// Finds the entry by both ids, or appends one. Appending can move the whole vector, so a reference
// from an earlier call must not be used after another call that may add an item.
int64_t& GuildWarehouseFeature::Stock(Store& store, ItemKey item) {
  const auto found = std::ranges::find_if(store.items, [&](const CLPFGuildBagItem& held) {
    return held.item_id == item.id && held.item_sub_id == item.sub_id;
  });
  if (found != store.items.end()) return found->item_count;
  return store.items.emplace_back(CLPFGuildBagItem{.item_id = item.id, .item_sub_id = item.sub_id}).item_count;
}

}  // namespace coral::sandbox

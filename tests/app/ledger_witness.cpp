/*
 * Listens at both ends of the connection: what the sandbox sends is cut into frames and queued
 * with the server's balances of that moment, and a frame that reaches the client is matched to the
 * head of a queue and the two sides compared. Each comparison ends by storing the client's
 * balances as the base for the next, so a change is judged once. The step check uses the same
 * comparison without a server side, while the settled check reads both sides directly and leaves
 * that base alone.
 */
#include "tests/app/ledger_witness.h"

#include <set>

#include "account/game_player.h"
#include "base/format.h"
#include "framework/core/message_center.h"
#include "framework/ui/game_controller.h"
#include "hall/hub/vault_hub.h"
#include "net/net_byte_array.h"
#include "net/net_events.h"
#include "net/protocol/frame.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/vault.h"
#include "sandbox/sandbox.h"

namespace coral::test {
namespace {

// The three currencies have item keys too, and those are answered from their own fields, not from
// the item map. An item that is not listed counts as 0.
int64_t CountIn(const LedgerWitness::Balances& balances, ItemKey item) {
  if (item == kGoldItem) return balances.gold;
  if (item == kDiamondItem) return balances.diamonds;
  if (item == kIntegralItem) return balances.integral;
  const auto found = balances.items.find(item);
  return found == balances.items.end() ? 0 : found->second;
}

// Bytes that do not decode, whether by an exception or an empty message, are named by their
// length, so naming a frame does not stop the comparison.
std::string NameOf(const std::vector<uint8_t>& frame) {
  try {
    if (const SharedMessage message = DecodeFrame(frame)) return message.Type().Name();
  } catch (const std::exception&) {
  }
  return Format("a frame of {0} bytes", frame.size());
}

// Keeps "not listed" apart from a listed count of 0.
std::optional<int64_t> CountOf(const std::map<ItemKey, int64_t>& counts, ItemKey item) {
  const auto found = counts.find(item);
  return found == counts.end() ? std::nullopt : std::optional<int64_t>(found->second);
}

// The word before the space is the kind that Compare counts under: "vault 7:0" counts as "vault".
std::string ItemName(const char* what, ItemKey item) { return Format("{0} {1}:{2}", what, item.id, item.sub_id); }

}  // namespace

LedgerWitness::LedgerWitness(sandbox::Sandbox& server) : server_(server) {
  server_.GetGate().WatchSends(
      [this](const sandbox::Session& session, std::span<const uint8_t> bytes) { OnSent(session.Serial(), bytes); });
  Bus().AddListener(msg_type::NET_RECEIVE_DATA, *this, [this](const Message& message) {
    if (const auto frame = message.content.AsShared<const NetByteArray>()) OnApplied(frame->data);
  });
}

LedgerWitness::~LedgerWitness() {
  // Both callbacks hold `this`, so they are taken down here, and the sandbox has to outlive the
  // witness.
  server_.GetGate().WatchSends({});
  Bus().RemoveListeners(*this);
}

// A send may hold part of a frame or several. Frames completed by one send share its balances, and
// a frame split over two sends gets those of the second.
void LedgerWitness::OnSent(uint64_t serial, std::span<const uint8_t> bytes) {
  sandbox::Account& player = server_.Player();
  const Balances held{.gold = player.gold,
                      .diamonds = player.diamonds,
                      .integral = player.integral,
                      .items = player.items,
                      .vault = player.State<sandbox::VaultFeature::Vault>().items};
  // Kept with the frame because the player may have changed seats by the time the client applies
  // it.
  const int32_t seat = server_.Get<sandbox::FishingRoomFeature>().SeatOf(player);
  Connection& connection = connections_[serial];
  connection.splitter.Append(bytes);
  while (const auto frame = connection.splitter.Next()) {
    connection.unread.push_back({.frame = {frame->begin(), frame->end()}, .held = held, .seat = seat});
  }
}

// Only the oldest unread frame of a connection can match, byte for byte, and connections are tried
// by rising serial. With frames waiting on 3 and 4, a match at the head of 4 drops 3 whole.
// Without a match nothing is compared and the base stays as it was, so a balance that moved shows
// up at the next look.
void LedgerWitness::OnApplied(const std::vector<uint8_t>& frame) {
  for (auto connection = connections_.begin(); connection != connections_.end(); ++connection) {
    std::deque<Sent>& unread = connection->second.unread;
    if (unread.empty() || unread.front().frame != frame) continue;
    // The client reads one connection at a time: what an earlier one still had on its way was never read.
    connections_.erase(connections_.begin(), connection);
    const Sent sent = std::move(unread.front());
    unread.pop_front();
    return Compare(&sent.held, CarriedBy(sent.frame, sent.seat), "after " + NameOf(frame));
  }
  disagreements_.push_back(
      Format("the client applied {0}, which is not the next frame the server sent", NameOf(frame)));
}

std::optional<LedgerWitness::Balances> LedgerWitness::ClientHolds() const {
  const GamePlayer* profile = GameController::Instance().player.get();
  if (!profile) return std::nullopt;
  Balances holds{.gold = profile->currency, .diamonds = profile->diamond, .integral = profile->integral};
  for (const ItemInfo& item : profile->item_list) holds.items[item.Key()] = item.ItemCount;
  for (const ItemInfo& item : Vaults().GetBankItemInfoList()) holds.vault[item.Key()] = item.ItemCount;
  return holds;
}

// A null `held` means that no frame accounts for a change, so each one found is a disagreement.
void LedgerWitness::Compare(const Balances* held, const CarriedBalances& carried, const std::string& after) {
  std::optional<Balances> now = ClientHolds();
  const GamePlayer* profile = GameController::Instance().player.get();
  // An empty `last_` also makes a profile fresh, so one that signs in after a look with nobody
  // signed in starts anew even at the same address.
  const bool fresh = profile != last_profile_ || !last_;
  if (fresh) vault_listed_ = false;
  const auto check = [&](const std::string& what, int64_t client, std::optional<int64_t> before, int64_t server,
                         bool was_carried) {
    const std::string kind = what.substr(0, what.find(' '));
    // An empty `before` never equals a count, so a vault entry that has just appeared is compared
    // even at 0.
    if (!fresh && !was_carried && before == client) return;
    if (!held) {
      disagreements_.push_back(
          Format("{0} went from {1} to {2} while no message was being applied", what, before.value_or(0), client));
      return;
    }
    // What a new profile starts with is compared too, but only a balance that a frame carried or changed counts
    // towards the proof.
    if (!fresh || was_carried) {
      ++comparisons_;
      ++by_kind_[kind];
    }
    if (client != server) {
      disagreements_.push_back(
          Format("{0}: the client holds {1}, the server held {2} when it sent it ({3})", what, client, server, after));
    }
  };
  if (now) {
    // Points into `last_`, which therefore must not be replaced until all checks are done.
    const Balances* before = fresh ? nullptr : &*last_;
    const auto was = [&](auto member) -> std::optional<int64_t> {
      return before ? std::optional<int64_t>(before->*member) : std::nullopt;
    };
    check("gold", now->gold, was(&Balances::gold), held ? held->gold : 0, carried.gold);
    check("diamonds", now->diamonds, was(&Balances::diamonds), held ? held->diamonds : 0, carried.diamonds);
    check("integral", now->integral, was(&Balances::integral), held ? held->integral : 0, carried.integral);
    // The earlier items are needed for those that have vanished: 3 before and no entry now is a
    // change to 0, and the server must have held 0 as well.
    std::set<ItemKey> items = carried.items;
    for (const auto& [item, count] : now->items) items.insert(item);
    if (before) {
      for (const auto& [item, count] : before->items) items.insert(item);
    }
    for (const ItemKey item : items) {
      check(ItemName("item", item), CountIn(*now, item),
            before ? std::optional<int64_t>(CountIn(*before, item)) : std::nullopt, held ? CountIn(*held, item) : 0,
            carried.items.contains(item));
    }
    // The client knows the vault only once it has asked, and forgets it at a sign-out: what it shows counts, and all
    // that the server holds once the server's list of it has come.
    if (held && carried.vault == CarriedBalances::Vault::Whole) vault_listed_ = true;
    std::set<ItemKey> stored;
    for (const auto& [item, count] : now->vault) stored.insert(item);
    // Entries that only the server has are added for a whole list alone; after another frame the
    // client may rightly not know them.
    if (held && carried.vault == CarriedBalances::Vault::Whole) {
      for (const auto& [item, count] : held->vault) stored.insert(item);
    }
    for (const ItemKey item : stored) {
      std::optional<int64_t> was_stored;
      if (before) was_stored = CountOf(before->vault, item);
      check(ItemName("vault", item), CountOf(now->vault, item).value_or(0), was_stored,
            held ? CountOf(held->vault, item).value_or(0) : 0, carried.vault != CarriedBalances::Vault::None);
    }
  }
  last_ = std::move(now);
  last_profile_ = profile;
}

// Changes made by a frame are already in the base that OnApplied left, so they are not reported
// again here.
void LedgerWitness::AfterStep() { Compare(nullptr, {}, {}); }

std::vector<std::string> LedgerWitness::Unsettled() const {
  std::vector<std::string> unsettled;
  const std::optional<Balances> client = ClientHolds();
  if (!client) return unsettled;
  sandbox::Account& player = server_.Player();
  const auto check = [&](const std::string& what, int64_t holds, int64_t server) {
    if (holds != server) unsettled.push_back(Format("{0}: the client holds {1}, the server {2}", what, holds, server));
  };
  check("gold", client->gold, player.gold);
  check("diamonds", client->diamonds, player.diamonds);
  check("integral", client->integral, player.integral);
  std::set<ItemKey> items;
  for (const auto& [item, count] : client->items) items.insert(item);
  for (const auto& [item, count] : player.items) items.insert(item);
  for (const ItemKey item : items) {
    check(ItemName("item", item), CountOf(client->items, item).value_or(0), CountOf(player.items, item).value_or(0));
  }
  const auto& vault = player.State<sandbox::VaultFeature::Vault>().items;
  std::set<ItemKey> stored;
  for (const auto& [item, count] : client->vault) stored.insert(item);
  // Until the list has come, only the vault entries that the client shows are checked.
  if (vault_listed_) {
    for (const auto& [item, count] : vault) stored.insert(item);
  }
  for (const ItemKey item : stored) {
    check(ItemName("vault", item), CountOf(client->vault, item).value_or(0), CountOf(vault, item).value_or(0));
  }
  return unsettled;
}

std::string LedgerWitness::ComparisonsByKind() const {
  std::string counts;
  // These words must match the kinds that Compare derives; one never compared is printed with 0.
  for (const char* kind : {"gold", "diamonds", "integral", "item", "vault"}) {
    counts += Format("{0}{1} {2}", counts.empty() ? "" : ", ", kind, Comparisons(kind));
  }
  return counts;
}

}  // namespace coral::test

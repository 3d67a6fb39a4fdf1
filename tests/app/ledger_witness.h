// Holds the client's balances against the sandbox's ledger at every frame the client applies. The sandbox notes what
// the player held as it sent each frame; when the client has dispatched that frame, every balance that the frame
// carries (what its bytes speak of, whether or not the client changed it) and every balance that the client changed
// must equal what the server held when it sent it. A balance that moves while no frame is being applied is a fault
// too: the client has only the server's word for what the player owns.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "content/tables/item_info.h"
#include "net/protocol/frame_splitter.h"
#include "tests/app/carried_balances.h"

namespace coral {

class GamePlayer;
namespace sandbox {
class Sandbox;
}

namespace test {

class LedgerWitness final : public Object {
 public:
  struct Balances {
    int64_t gold = 0;
    int64_t diamonds = 0;
    int64_t integral = 0;  // in the servers' units
    std::map<ItemKey, int64_t> items;
    std::map<ItemKey, int64_t> vault;
  };

  explicit LedgerWitness(sandbox::Sandbox& server);
  ~LedgerWitness() override;

  // After each frame of the test: what moved while no message was being applied.
  void AfterStep();

  // Balances compared, each balance that a frame carried or changed one comparison; and by kind: "gold", "diamonds",
  // "integral", "item", "vault".
  int Comparisons() const { return comparisons_; }
  int Comparisons(const std::string& kind) const {
    const auto found = by_kind_.find(kind);
    return found == by_kind_.end() ? 0 : found->second;
  }
  // "gold 3, diamonds 1, ..."
  std::string ComparisonsByKind() const;
  // What disagreed, oldest first; the test fails on the first.
  const std::vector<std::string>& Disagreements() const { return disagreements_; }
  // Every balance of the client against the server's now, for a network that has settled: gold, diamonds, integral,
  // each item, and the vault once the client has had the server's list of it. Empty when all agree, or when nobody is
  // signed in.
  std::vector<std::string> Unsettled() const;

 private:
  struct Sent {
    std::vector<uint8_t> frame;
    Balances held;
    // The player's seat in a fishing room then, or -1.
    int32_t seat = -1;
  };
  struct Connection {
    FrameSplitter splitter;
    std::deque<Sent> unread;
  };

  void OnSent(uint64_t serial, std::span<const uint8_t> bytes);
  void OnApplied(const std::vector<uint8_t>& frame);
  // What the client holds now; nothing while nobody is signed in.
  std::optional<Balances> ClientHolds() const;
  // Compares what changed since the last look (or everything for a new profile), and what the frame carried, against
  // `held`.
  void Compare(const Balances* held, const CarriedBalances& carried, const std::string& after);

  sandbox::Sandbox& server_;
  std::map<uint64_t, Connection> connections_;
  // What the client held at the last look, and whose profile it was.
  std::optional<Balances> last_;
  const GamePlayer* last_profile_ = nullptr;
  // Whether the client has applied the server's list of the vault since that profile signed in.
  bool vault_listed_ = false;
  int comparisons_ = 0;
  std::map<std::string, int> by_kind_;
  std::vector<std::string> disagreements_;
};

}  // namespace test
}  // namespace coral

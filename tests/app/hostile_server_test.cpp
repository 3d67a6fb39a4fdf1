// A hostile server: every message that a server may send reaches a signed-in client, in the hall and in a room, with
// zero, extreme and random values, with counts that lie, and cut short. Extremes come twice: everywhere, and beside
// real keys (a seat that has a player, a fish that swims, the id of a player at the table), since a message whose key
// finds nothing is dropped before its other numbers are used. The client may log errors and may leave for the login
// screen, but it must neither crash nor hang, and it must keep running frames.
#include <chrono>
#include <limits>
#include <random>

#include "account/game_player.h"
#include "base/format.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/binary_writer.h"
#include "net/protocol/field_source.h"
#include "net/protocol/message_type.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/wire_types.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_player.h"
#include "room/model/seat_helper.h"
#include "room/scene/room_links.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

using Bytes = std::vector<uint8_t>;

// More than that for one message's frames, in real time even under the sanitizers, is a hang.
constexpr auto kHangLimit = std::chrono::seconds(10);
// A body stays well inside the largest frame, whatever its arrays hold.
constexpr size_t kBodyBudget = 128 * 1024;
constexpr int kRandomVariants = 4;
constexpr int kKeyedRandomVariants = 2;
constexpr int32_t kKeyedElements = 2;
constexpr int kFramesAfterEach = 2;

enum class Values { Zero, Largest, Smallest, LyingCounts, Random };

// What the client knows by now: the seats that have players, the fish that swim and the players' ids. Empty in the
// hall but for the own id.
struct RealKeys {
  std::vector<int32_t> seats;
  std::vector<int32_t> fish;
  std::vector<int32_t> users;
};

// The values of one made-up message. With keys, the fields that name a seat, a fish or a player take a real one,
// the `pick`-th of its kind, and every other field takes what `kind` gives.
class HostileValues final : public FieldSource {
 public:
  HostileValues(Values kind, uint64_t seed, const RealKeys* keys = nullptr, size_t pick = 0)
      : kind_(kind), random_(seed), keys_(keys), pick_(pick) {}

  int64_t Number(const char* name, int bytes, bool is_signed) override {
    Spend(bytes);
    if (const std::optional<int32_t> key = RealKey(name)) return *key;
    const int bits = bytes * 8;
    const int64_t largest =
        bits >= 64 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (is_signed ? bits - 1 : bits)) - 1;
    const int64_t smallest = is_signed ? (bits >= 64 ? std::numeric_limits<int64_t>::min() : -largest - 1) : 0;
    switch (kind_) {
      case Values::Zero:
        return 0;
      case Values::Largest:
      case Values::LyingCounts:
        return largest;
      case Values::Smallest:
        return smallest;
      case Values::Random:
        break;
    }
    // Mostly small numbers, which pass for ids, indexes and counts, and now and then any bits at all.
    switch (Pick(6)) {
      case 0:
        return Pick(static_cast<int>(std::min<int64_t>(largest, 4)) + 1);
      case 1:
        return -1;
      case 2:
        return largest;
      case 3:
        return smallest;
      case 4:
        return Pick(1000);
      default:
        return static_cast<int64_t>(random_());
    }
  }

  std::string Text(const char*, int32_t limit) override {
    static const std::string kPieces[] = {"珊瑚",     "<color=#ff0000>",
                                          "</color>", "<size=999999>",
                                          "<b>",      "<img src=\"http://127.0.0.1:1/x.png\">",
                                          "{0}",      "%s%n",
                                          "\\",       "\"",
                                          "\n",       "\xff\xfe",
                                          "\xe7\x8f", "🐟",
                                          "..",       "/",
                                          "0",        "-1",
                                          "1e309",    "NaN"};
    std::string text;
    switch (kind_) {
      case Values::Zero:
        break;
      case Values::Largest:
      case Values::LyingCounts:
        text.assign(std::max<size_t>(limit, 1) * 2, 'W');
        break;
      case Values::Smallest:
        text.assign(std::max<size_t>(limit, 1) - 1, '9');
        break;
      case Values::Random:
        for (int pieces = Pick(8); pieces > 0; --pieces) text += kPieces[Pick(std::size(kPieces))];
        if (Pick(8) == 0) text.assign(Pick(4000), static_cast<char>(Pick(256)));
        break;
    }
    if (spent_ + text.size() > kBodyBudget) text.clear();
    Spend(text.size() + 2);
    return text;
  }

  int32_t Elements(const char*, int32_t, int32_t max) override {
    if (spent_ > kBodyBudget / 2) return 0;
    // Beside real keys a few elements carry the extremes; full arrays are the plain kinds' work.
    if (keys_) return std::min(max, kKeyedElements);
    switch (kind_) {
      case Values::Zero:
        return 0;
      case Values::Largest:
      case Values::Smallest:
        return max;
      case Values::LyingCounts:
        return 1;
      case Values::Random:
        break;
    }
    return Pick(std::min(max, 6) + 1);
  }

  bool SetsCounts() const override { return kind_ != Values::LyingCounts; }

 private:
  std::optional<int32_t> RealKey(std::string_view name) const {
    if (!keys_) return std::nullopt;
    const auto nth = [this](const std::vector<int32_t>& real) {
      return real.empty() ? std::nullopt : std::optional(real[pick_ % real.size()]);
    };
    if (name == "seat_id") return nth(keys_->seats);
    if (name == "fish_id" || name == "lock_fish" || name == "refer_fish_id" || name == "related_fish_array")
      return nth(keys_->fish);
    if (name.ends_with("user_id")) return nth(keys_->users);
    return std::nullopt;
  }
  int Pick(size_t below) { return static_cast<int>(random_() % below); }
  void Spend(size_t bytes) { spent_ += bytes; }

  Values kind_;
  std::mt19937_64 random_;
  const RealKeys* keys_;
  size_t pick_;
  size_t spent_ = 0;
};

Bytes Framed(const MessageType& type, std::span<const uint8_t> body) {
  BinaryWriter writer;
  writer.BeginFrame(type.mid, type.pid);
  for (const uint8_t byte : body) writer.Write(byte);
  const std::span<const uint8_t> frame = writer.EndFrame();
  return {frame.begin(), frame.end()};
}

// Each hostile frame of one class: whole, and cut short at a few places.
std::vector<Bytes> HostileFrames(const MessageType& type, uint64_t seed, const RealKeys& keys) {
  std::vector<Bytes> frames;
  std::mt19937_64 cuts(seed);
  struct Variant {
    Values kind;
    uint64_t seed = 0;
    const RealKeys* keys = nullptr;
    size_t pick = 0;
  };
  std::vector<Variant> variants = {{Values::Zero}, {Values::Largest}, {Values::Smallest}, {Values::LyingCounts}};
  for (int variant = 0; variant < kRandomVariants; ++variant) variants.push_back({Values::Random, seed + variant});
  // Each real seat once at either end of every other field, and random values beside a few of them.
  for (size_t pick = 0; pick < std::max<size_t>(keys.seats.size(), 1); ++pick) {
    variants.push_back({Values::Largest, 0, &keys, pick});
    variants.push_back({Values::Smallest, 0, &keys, pick});
  }
  for (int variant = 0; variant < kKeyedRandomVariants; ++variant)
    variants.push_back({Values::Random, seed + kRandomVariants + variant, &keys, static_cast<size_t>(variant)});
  for (const Variant& variant : variants) {
    HostileValues values(variant.kind, variant.seed, variant.keys, variant.pick);
    Bytes body;
    type.compose(body, values);
    frames.push_back(Framed(type, body));
    if (body.size() > 1) {
      frames.push_back(Framed(type, std::span(body).first(body.size() - 1)));
      frames.push_back(Framed(type, std::span(body).first(cuts() % body.size())));
    }
  }
  return frames;
}

// What a client sends is no server's message.
bool FromAServer(const MessageType& type) {
  const std::string name = type.Name();
  return !type.Reply() && !name.ends_with("Req") && !name.ends_with("Rpt");
}

enum class Place { Hall, Room };

struct Barrage {
  Place place;
  uint16_t module;
  const char* name;
};

class HostileServer : public test::FlowTest, public testing::WithParamInterface<Barrage> {
 protected:
  HostileServer() { test::AllowError(""); }

  void GoThere() {
    EnterLobby();
    if (GetParam().place == Place::Room) {
      Tap("btnQuickPlay");
      AwaitScreen(enum_ui_type::FishingCommonUI);
      Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
      FillTheTable();
    }
  }

  // Robots at every other seat, so that each seat is a real one, and a note of who sits where.
  void FillTheTable() {
    Await("the own player in the room", [&] {
      const FishingRoomModule* room = RoomModuleOrNull();
      return room && room->Playerself();
    });
    Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
    Await("a full table", [&] { return RoomModuleOrNull()->RoomPlayerList().size() == seat_helper::kSeats; });
    table_.clear();
    // The get-ready reply put the own player first.
    for (const RoomPlayerPtr& player : RoomModuleOrNull()->RoomPlayerList()) table_.push_back(InfoOf(*player));
  }

  static kxproto::CLFRRoomPlayerInfo InfoOf(const RoomPlayer& player) {
    return {.user_id = player.user_id,
            .nickname = player.nick_name,
            .gender = player.gender,
            .head = player.head,
            .head_frame = player.head_frame,
            .level = player.level,
            .level_exp = player.level_exp,
            .vip_level = player.vip_level,
            .currency = player.currency,
            .diamond = player.diamond,
            .seat_id = player.server_seat,
            .gun_id = player.canno_id,
            .gun_value = player.gun_value,
            .left_gun_num = player.bullets_left,
            .integral = player.game_integral};
  }

  // The seats and players of the table as it was filled, the own player first, and fish that swim now.
  RealKeys Keys() const {
    RealKeys keys;
    const FishingRoomModule* room = RoomModuleOrNull();
    if (GetParam().place == Place::Hall || !room) {
      keys.users.push_back(Player().user_id);
      return keys;
    }
    for (const kxproto::CLFRRoomPlayerInfo& info : table_) {
      keys.seats.push_back(info.seat_id);
      keys.users.push_back(info.user_id);
    }
    for (const RoomFishPtr& fish : room->RoomFishMap().Values()) {
      keys.fish.push_back(fish->fish_id);
      if (keys.fish.size() == seat_helper::kSeats) break;
    }
    return keys;
  }

  // A leave notice for a real seat empties it; the next message finds the player back there, as after a join.
  void Reseat() {
    FishingRoomModule* room = RoomModuleOrNull();
    if (GetParam().place == Place::Hall || !room) return;
    for (const kxproto::CLFRRoomPlayerInfo& info : table_) {
      const bool own = info.user_id == Player().user_id;
      if (!room->GetPlayerBySeatId(info.seat_id) || (own && !room->Playerself()))
        Server().Push(kxproto::CLFRPlayerJoinNtf{.player = info});
    }
    StepFrames(kFramesAfterEach);
  }

  // Until a scene that is loading has loaded.
  void Settle() {
    Await(
        "the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); }, 60);
    StepFrames(kFramesAfterEach);
  }

  void ComeBack(const std::string& after) {
    SCOPED_TRACE("coming back after " + after);
    Pass(1);
    if (IsOpen(enum_ui_type::MessageBoxUI)) Tap("MessageBoxUI/btnOK");
    AwaitScreen(enum_ui_type::LoginUI);
    Settle();
    Pass(1);
    Tap("btnStartGame");
    AwaitScreen(enum_ui_type::MainUI, 60);
    Settle();
    Pass(0.5);
    if (IsOpen(enum_ui_type::NoticeUI)) Tap("NoticeUI/btnRelease");
    Pass(1);
    if (GetParam().place == Place::Room) {
      Tap("btnQuickPlay");
      AwaitScreen(enum_ui_type::FishingCommonUI);
      Settle();
      FillTheTable();
    }
    ASSERT_TRUE(StillThere()) << "the client did not come back after " << after;
  }

  bool StillThere() const {
    if (Server().GetGate().ConnectionCount() == 0) return false;
    if (GetParam().place == Place::Room) {
      return Sys().scene_type == EnumSceneType::FishScene && IsOpen(enum_ui_type::FishingCommonUI) &&
             Sys().is_in_fishing_game;
    }
    return Sys().scene_type == EnumSceneType::MainScene && IsOpen(enum_ui_type::MainUI) && !Sys().is_in_fishing_game;
  }

 private:
  std::vector<kxproto::CLFRRoomPlayerInfo> table_;
};

TEST_P(HostileServer, NeitherCrashesNorHangs) {
  GoThere();
  const uint64_t seed = 1000 * GetParam().module + static_cast<uint64_t>(GetParam().place);
  int sent = 0;
  std::vector<std::string> sent_away;
  for (const MessageType& type : MessageType::OfModule(GetParam().module)) {
    if (!FromAServer(type)) continue;
    const auto start = std::chrono::steady_clock::now();
    for (const Bytes& frame : HostileFrames(type, seed + type.pid, Keys())) {
      Server().PushBytes(frame);
      ++sent;
    }
    StepFrames(kFramesAfterEach);
    const auto spent = std::chrono::steady_clock::now() - start;
    ASSERT_LT(spent, kHangLimit) << type.Name() << " kept the client busy";
    Settle();
    if (!StillThere()) {
      // A notice may well end the session; the player must then be able to come back by the way the game shows.
      sent_away.push_back(type.Name());
      ComeBack(type.Name());
    }
    Reseat();
  }
  EXPECT_GT(sent, 0);
  // The client still runs frames after all of it.
  Pass(2);
  std::string away;
  for (const std::string& name : sent_away) away += " " + name;
  RecordProperty("frames", sent);
  RecordProperty("sent_away", away);
}

INSTANTIATE_TEST_SUITE_P(, HostileServer,
                         testing::Values(Barrage{Place::Hall, kxproto::kGateModule, "HallGate"},
                                         Barrage{Place::Hall, kxproto::kPlatformModule, "HallPlatform"},
                                         Barrage{Place::Hall, kxproto::kFishingHallModule, "HallFishingHall"},
                                         Barrage{Place::Hall, kxproto::kFishingRoomModule, "HallFishingRoom"},
                                         Barrage{Place::Room, kxproto::kGateModule, "RoomGate"},
                                         Barrage{Place::Room, kxproto::kPlatformModule, "RoomPlatform"},
                                         Barrage{Place::Room, kxproto::kFishingHallModule, "RoomFishingHall"},
                                         Barrage{Place::Room, kxproto::kFishingRoomModule, "RoomFishingRoom"}),
                         [](const testing::TestParamInfo<Barrage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace coral

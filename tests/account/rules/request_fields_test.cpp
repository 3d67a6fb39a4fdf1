// What each send method writes on the wire, which reply it waits for, and what it hands on once the reply comes: read
// back through the codec's own description of the message, over a connection that only records.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "account/events/rank_events.h"
#include "account/login_type.h"
#include "account/net_controller.h"
#include "account/room_reply_handler.h"
#include "base/json.h"
#include "base/object.h"
#include "base/value.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "net/net_interfaces.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/shared_message.h"
#include "platform/platform.h"
#include "platform/scrambler.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

// Writes a line for each message it is given and keeps the callbacks until the test answers them.
class RecordingConnection final : public INetComponent {
 public:
  // Connecting, closing and running do nothing here: no socket is opened, and replies come only
  // when a test calls AnswerAll or LoseAll.
  void AddResponser(std::shared_ptr<INetResponser>) override {}
  void ConnectWithTimeout(std::string_view, int32_t, int32_t) override {}
  void Disconnect() override {}
  // A message sent without a reply is marked "tell" and leaves nothing in waiting, so AnswerAll
  // has no callback to run for it.
  void Send(const INetProtocol& proto) override { lines.push_back("tell " + Describe(proto)); }
  // Raw bytes are noted without their content. No expected line has this text, so a send method
  // that took this way would fail its row.
  void Send(std::span<const uint8_t>) override { lines.emplace_back("a frame"); }
  // Records one line and parks the callback. The line reads "ask CLFRHitReq {...} for CLFRHitAck",
  // with "ask, waiting," at its start when the request brings up the waiting screen, so one
  // comparison checks the message, its fields, the awaited reply and the screen.
  void Request(const INetProtocol& proto, const MessageType& reply, ReplyCallback callback, WaitScreen wait) override {
    lines.push_back((wait == WaitScreen::Yes ? "ask, waiting, " : "ask ") + Describe(proto) + " for " + reply.Name());
    // As gives null for any other message. The sign-in is copied, since proto is only borrowed for
    // this call.
    if (const auto* login = proto.As<kxproto::CLGTLoginReq>()) logins.push_back(*login);
    // The reply type is kept by address, so it must outlive the request; ClearWaiting and
    // IsWaiting compare that same address.
    waiting.emplace_back(&reply, std::move(callback));
  }
  // Forgets the requests for this reply without calling their callbacks, unlike LoseAll, which
  // calls each with an empty message. Types are matched by address, so a copy of the type would
  // match nothing.
  void ClearWaiting(const MessageType& reply) override {
    std::erase_if(waiting, [&](const auto& entry) { return entry.first == &reply; });
  }
  // True from the request until it is answered, lost or cleared. AnswerAll and LoseAll empty the
  // list before they run the callbacks, so a callback already finds its own request no longer
  // waiting.
  bool IsWaiting(const MessageType& reply) const override {
    for (const auto& [type, callback] : waiting)
      if (type == &reply) return true;
    return false;
  }
  void Run() override {}

  // Each waiting request gets a reply with every field zero.
  void AnswerAll() {
    // The list is taken out before the loop because a callback may send a further request, which
    // would add to waiting and invalidate the iteration. The clear is there because a moved-from
    // vector has no guaranteed content. A request made by a callback stays in waiting for the next
    // AnswerAll.
    auto answered = std::move(waiting);
    waiting.clear();
    // Each reply is built from the type that its own request named, and the callbacks run in the
    // order in which the requests were sent.
    for (auto& [type, callback] : answered) callback(SharedMessage(*type));
  }
  // The connection ends with every request unanswered.
  void LoseAll() {
    // Taken out first for the same reason as in AnswerAll. The callbacks do run, but with a
    // message that holds nothing, which is how they can tell a loss from a reply.
    auto lost = std::move(waiting);
    waiting.clear();
    for (auto& [type, callback] : lost) callback(SharedMessage());
  }

  // Also written by RecordingRoom through a reference, so that the requests and the room's calls
  // stand in one list in the order they happened.
  std::vector<std::string> lines;
  // The sign-ins whole, as their log hides the token.
  std::vector<kxproto::CLGTLoginReq> logins;
  std::vector<std::pair<const MessageType*, ReplyCallback>> waiting;

 private:
  // Uses the description meant for the log, so secrets read "***" in the expected lines: those
  // lines prove that a password field is there, not what it holds.
  static std::string Describe(const INetProtocol& proto) {
    return proto.Type().Name() + " " + ToJson(proto.DescribeForLog());
  }
};

// The room, writing a line for each call the requests make of it. Bullets are opaque to the requests, so each is a
// distinct pointer that the lines name by the order of its making.
class RecordingRoom final : public RoomReplyHandler {
 public:
  explicit RecordingRoom(std::vector<std::string>& lines) : lines_(lines) {}

  // The line is written before the limit is checked, so a refused bullet still leaves its line,
  // which is what NoShotWithoutItsBullet expects.
  Bullet CreateVirtualBulletForPlayerSelf(int32_t angle, int32_t lock, bool penetrating, int32_t index) override {
    lines_.push_back("bullet angle " + std::to_string(angle) + " lock " + std::to_string(lock) +
                     (penetrating ? " penetrating" : "") + " index " + std::to_string(index));
    // can_make is the number of bullets the room will give: at 0 the first is refused, and at -1,
    // the default, the size never matches and there is no limit.
    if (static_cast<int>(made_.size()) == can_make) return nullptr;
    const auto keeper = std::make_shared<int>(static_cast<int>(made_.size()));
    // The shared pointer owns the int but carries its address as a RoomBullet pointer. There is no
    // RoomBullet behind it, so nothing may read through it as one; Name casts it back to the int
    // first. made_ keeps a copy of each, so no number is used twice within a test.
    made_.emplace_back(keeper, reinterpret_cast<RoomBullet*>(keeper.get()));
    return made_.back();
  }
  // No row expects this line, so a bullet taken back after a plain reply would fail its row.
  void RemoveVirtualBullet(const Bullet& bullet) override { lines_.push_back("removed " + Name(bullet)); }

  void ProcessEnterFishingRoomAck(const kxproto::CLFREnterGameWithPasswordAck&, int32_t config_id,
                                  bool specified) override {
    // The flag tells a request that named a room from one that takes any: in the rows, room 1
    // gives true and room 0 gives false.
    lines_.push_back("entered " + std::to_string(config_id) + (specified ? " a room named" : " any room"));
  }
  void ProcessGetReadyAck(const kxproto::CLFRGetReadyAck&) override { lines_.emplace_back("ready"); }
  void ProcessExitGameAck(const kxproto::CLFRExitGameAck&, const std::function<void()>& action) override {
    lines_.emplace_back("exited");
    // The action may be empty, and calling an empty std::function throws.
    if (action) action();
  }
  void ProcessJoinMatchAck(const kxproto::CLFRJoinMatchAck&) override { lines_.emplace_back("joined"); }
  void ProcessShootAck(const kxproto::CLFRShootAck&, int32_t angle, const Bullet& bullet) override {
    lines_.push_back("shot " + std::to_string(angle) + " " + Name(bullet));
  }
  void ProcessCloneShootAck(const kxproto::CLFRMultiShootAck&, const Bullets& bullets) override {
    lines_.push_back("clone shot" + Names(bullets));
  }
  void ProcessAcrossShootAck(const kxproto::CLFRAcrossShootAck&, int32_t angle, const Bullet& bullet) override {
    lines_.push_back("across shot " + std::to_string(angle) + " " + Name(bullet));
  }
  void ProcessAcrossMultiShootAck(const kxproto::CLFRAcrossMultiShootAck&, const Bullets& bullets) override {
    lines_.push_back("across clone shot" + Names(bullets));
  }
  void ProcessHitAck(const kxproto::CLFRHitAck&, int32_t bullet_id, int32_t fish_id) override {
    lines_.push_back("hit " + std::to_string(bullet_id) + " " + std::to_string(fish_id));
  }
  void ProcessBossHitAck(const kxproto::CLFRBossHitAck&, int32_t bullet_id) override {
    lines_.push_back("boss hit " + std::to_string(bullet_id));
  }
  void ProcessAcrossHitAck(const kxproto::CLFRAcrossHitAck&, int32_t bullet_id, int32_t fish_id,
                           int64_t hit_cache) override {
    lines_.push_back("across hit " + std::to_string(bullet_id) + " " + std::to_string(fish_id) + " cache " +
                     std::to_string(hit_cache));
  }
  void ProcessAcrossBossHitAck(const kxproto::CLFRAcrossBossHitAck&, int32_t bullet_id, int64_t hit_cache) override {
    lines_.push_back("across boss hit " + std::to_string(bullet_id) + " cache " + std::to_string(hit_cache));
  }
  void ProcessItemUseAck(const kxproto::CLPFItemUseAck&, int32_t item_id, int32_t item_sub_id, int64_t count) override {
    lines_.push_back("item used " + std::to_string(item_id) + "/" + std::to_string(item_sub_id) + " x" +
                     std::to_string(count));
  }
  void ProcessGunValueChangeAck(const kxproto::CLFRGunValueChangeAck&) override { lines_.emplace_back("gun value"); }
  void ProcessGunUnlockAck(const kxproto::CLFRGunUnlockAck&) override { lines_.emplace_back("gun unlocked"); }
  void ProcessGunSwitchAck(const kxproto::CLFRGunSwitchAck&, int32_t gun_id) override {
    lines_.push_back("gun switched " + std::to_string(gun_id));
  }
  void ProcessEnergyStoreAck(const kxproto::CLFREnergyStoreAck&) override { lines_.emplace_back("energy stored"); }
  void ProcessEnergyShootAck(const kxproto::CLFREnergyShootAck&) override { lines_.emplace_back("energy shot"); }

  int can_make = -1;

 private:
  // Turns the opaque pointer back into the int behind it. It takes only bullets made by this room,
  // and never a null one, which would be read through.
  static std::string Name(const Bullet& bullet) { return "#" + std::to_string(*reinterpret_cast<int*>(bullet.get())); }
  static std::string Names(const Bullets& bullets) {
    std::string names;
    // Each name brings its own leading space, so the callers' texts end without one: "clone shot"
    // becomes "clone shot #2 #3".
    for (const Bullet& bullet : bullets) names += " " + Name(bullet);
    return names;
  }

  std::vector<std::string>& lines_;
  Bullets made_;
};

// The inherited send methods run as they are; this class supplies the recorder as their connection
// and a plain object as their sender. The connection is public so that the tests can read it and
// answer it.
class Requests final : public ServerRequests {
 public:
  INetComponent& Connection() override { return connection; }

  RecordingConnection connection;

 private:
  Object& Sender() override { return sender_; }

  Object sender_;
};

class RequestFields : public testing::Test {
 protected:
  // net_ is declared before room_, so its list exists when the room takes a reference to it, and
  // it is destroyed only after the fixture's hold on the room. Connecting the room as the service
  // lets the reply callbacks reach it.
  RequestFields() : room_(std::make_shared<RecordingRoom>(net_.connection.lines)) {
    Service<RoomReplyHandler>::Connect(room_);
  }
  // The service and Sys() are shared beyond this fixture. Left as they were, a later test could
  // reach a room whose list is gone, and NoShotOutsideAFishingGame, which does not set the flag
  // itself, could find it still true.
  void TearDown() override {
    Service<RoomReplyHandler>::Connect(nullptr);
    Sys().is_in_fishing_game = false;
  }

  // The name is shown on a failure, and expected holds every line of the send and of its reply, in
  // order. An empty list means that nothing may be sent or called.
  struct Row {
    const char* name;
    std::function<void()> send;
    std::vector<std::string> expected;
  };

  // Sends each row's requests, answers them, and compares what was written and called.
  void Check(const std::vector<Row>& rows) {
    // The rows are not independent: the lines are cleared for each, but the room's bullet numbers
    // run on, so adding or moving a row that makes bullets changes the "#n" in the rows after it.
    for (const Row& row : rows) {
      net_.connection.lines.clear();
      row.send();
      // Answering before the comparison puts the handler's lines behind the request's, and leaves
      // that request no longer waiting when the next row is sent.
      net_.connection.AnswerAll();
      EXPECT_EQ(net_.connection.lines, row.expected) << row.name;
    }
  }

  Requests net_;
  std::shared_ptr<RecordingRoom> room_;
};

TEST_F(RequestFields, Shots) {
  // The shots and hits are sent only while this flag is set; the next test shows that they do
  // nothing without it.
  Sys().is_in_fishing_game = true;
  // Penetrating shots use the Across messages and carry no lock: the 7 passed in becomes 0 on the
  // bullet and is absent from the request. The hit cache, 5000 or 6000 here, is not sent either
  // but handed to the room with the reply. A robot's hit is told, with no reply awaited.
  Check({
      {"a locked shot",
       [&] { net_.SendShootReq(30, 7, false, 2); },
       {"bullet angle 30 lock 7 index 0",
        "ask CLFRShootReq {\"angle\":30,\"lock_fish\":7,\"multiple\":2} for CLFRShootAck", "shot 30 #0"}},
      {"a penetrating shot drops its lock",
       [&] { net_.SendShootReq(-45, 7, true, 3); },
       {"bullet angle -45 lock 0 penetrating index 0",
        "ask CLFRAcrossShootReq {\"angle\":-45,\"multiple\":3} for CLFRAcrossShootAck", "across shot -45 #1"}},
      {"clone shots",
       [&] {
         // Clone bullets count their index from 1, while a single shot uses 0. They are #2 and #3
         // because the two rows above made #0 and #1. Both bullets are made before the one request
         // goes out.
         net_.SendCloneShootReq({10, 20}, {4, 5}, false, 1);
       },
       {"bullet angle 10 lock 4 index 1", "bullet angle 20 lock 5 index 2",
        "ask CLFRMultiShootReq "
        "{\"shoot_len\":2,\"shoot_array\":[{\"angle\":10,\"lock_fish\":4},{\"angle\":20,\"lock_fish\":5}],\"multiple\":"
        "1} for CLFRMultiShootAck",
        "clone shot #2 #3"}},
      {"penetrating clone shots",
       [&] {
         // The locks 4, 5 and 6 are dropped: the bullets get lock 0, and the array holds bare
         // angles instead of pairs of angle and lock.
         net_.SendCloneShootReq({10, 20, 30}, {4, 5, 6}, true, 4);
       },
       {"bullet angle 10 lock 0 penetrating index 1", "bullet angle 20 lock 0 penetrating index 2",
        "bullet angle 30 lock 0 penetrating index 3",
        // One line of the request, split for its length.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "ask CLFRAcrossMultiShootReq {\"shoot_len\":3,\"shoot_array\":[10,20,30],\"multiple\":4} for "
        "CLFRAcrossMultiShootAck",
        "across clone shot #4 #5 #6"}},
      {"a hit",
       [&] {
         net_.SendHitReq(11, 22, {33, 44});
       },
       {"ask CLFRHitReq {\"bullet_id\":11,\"fish_id\":22,\"related_fish_len\":2,\"related_fish_array\":[33,44]} for "
        "CLFRHitAck",
        "hit 11 22"}},
      {"a boss hit",
       [&] { net_.SendBossHitReq(12); },
       {"ask CLFRBossHitReq {\"bullet_id\":12} for CLFRBossHitAck", "boss hit 12"}},
      {"a penetrating hit",
       [&] { net_.SendAcrossHitReq(13, 23, {34}, 5000); },
       {"ask CLFRAcrossHitReq {\"bullet_id\":13,\"fish_id\":23,\"related_fish_len\":1,\"related_fish_array\":[34]} for "
        "CLFRAcrossHitAck",
        "across hit 13 23 cache 5000"}},
      {"a penetrating boss hit",
       [&] { net_.SendAcrossBossHitReq(14, 6000); },
       {"ask CLFRAcrossBossHitReq {\"bullet_id\":14} for CLFRAcrossBossHitAck", "across boss hit 14 cache 6000"}},
      {"a robot's hit",
       [&] { net_.SendRobotHitRpt(15, 25); },
       {"tell CLFRRobotHitRpt {\"bullet_id\":15,\"fish_id\":25}"}},
  });
}

TEST_F(RequestFields, NoShotOutsideAFishingGame) {
  // The flag is false here. An empty expectation covers both halves: no bullet is asked of the
  // room, and no message goes out. The change of gun value follows the same rule, though it is not
  // a shot.
  Check({
      {"a shot", [&] { net_.SendShootReq(30, 7, false, 2); }, {}},
      {"clone shots", [&] { net_.SendCloneShootReq({10}, {4}, true, 1); }, {}},
      {"a hit", [&] { net_.SendHitReq(11, 22, {}); }, {}},
      {"a boss hit", [&] { net_.SendBossHitReq(12); }, {}},
      {"a penetrating hit", [&] { net_.SendAcrossHitReq(13, 23, {}, 1); }, {}},
      {"a penetrating boss hit", [&] { net_.SendAcrossBossHitReq(14, 1); }, {}},
      {"a robot's hit", [&] { net_.SendRobotHitRpt(15, 25); }, {}},
      {"a gun value", [&] { net_.SendGunValueChangeReq(100); }, {}},
  });
}

TEST_F(RequestFields, NoShotWithoutItsBullet) {
  Sys().is_in_fishing_game = true;
  // The room refuses its first bullet. The attempt is recorded but no request follows, as a shot's
  // reply is handed on together with its bullet.
  room_->can_make = 0;
  Check({{"a shot", [&] { net_.SendShootReq(30, 7, false, 2); }, {"bullet angle 30 lock 7 index 0"}}});
}

TEST_F(RequestFields, Room) {
  Sys().is_in_fishing_game = true;
  // Counts the runs of the action passed with the exit. RecordingRoom runs it on the reply, so the
  // check at the end fails if the request loses the action or has it run twice.
  int exits = 0;
  // The lock request writes these three numbers flat beside the fish, unlike the item use, which
  // nests them under "item".
  const ItemInfo bomb{31, 2, 5};
  // Entering and leaving bring up the waiting screen; the other rows do not. A row with no second
  // line is a request whose reply makes no call on the room. The gun value of 5000000000 is beyond
  // 32 bits and must come through uncut. The passwords 1234 and 0 both read "***", so only the
  // other fields tell those two rows apart.
  Check({
      {"a named room",
       [&] { net_.SendEnterFishingGameReq(3, 1, 2, 1234); },
       {"ask, waiting, CLFREnterGameWithPasswordReq {\"config_id\":3,\"room_id\":1,\"seat_id\":2,\"password\":\"***\"} "
        "for CLFREnterGameWithPasswordAck",
        "entered 3 a room named"}},
      {"any room",
       [&] { net_.SendEnterFishingGameReq(3, 0, -1, 0); },
       {"ask, waiting, CLFREnterGameWithPasswordReq "
        "{\"config_id\":3,\"room_id\":0,\"seat_id\":-1,\"password\":\"***\"} for CLFREnterGameWithPasswordAck",
        "entered 3 any room"}},
      {"exit",
       [&] { net_.SendExitGameReq([&] { ++exits; }); },
       {"ask, waiting, CLFRExitGameReq {} for CLFRExitGameAck", "exited"}},
      {"ready", [&] { net_.SendGetReadyReq(); }, {"ask CLFRGetReadyReq {} for CLFRGetReadyAck", "ready"}},
      {"match", [&] { net_.SendJoinMatchReq(); }, {"ask CLFRJoinMatchReq {} for CLFRJoinMatchAck", "joined"}},
      {"password",
       [&] { net_.SendSetRoomPasswordReq(4321); },
       {"ask CLFRSetRoomPasswordReq {\"password\":\"***\"} for CLFRSetRoomPasswordAck"}},
      {"integral",
       [&] { net_.SendIntegralGainQueryReq(); },
       {"ask CLFRIntegralGainQueryReq {} for CLFRIntegralGainQueryAck"}},
      {"tide", [&] { net_.SendFishTideForTestReq(); }, {"ask CLFRFishTideForTestReq {} for CLFRFishTideForTestAck"}},
      {"gun value",
       [&] { net_.SendGunValueChangeReq(5000000000); },
       {"ask CLFRGunValueChangeReq {\"gun_value\":5000000000} for CLFRGunValueChangeAck", "gun value"}},
      {"gun unlock",
       [&] { net_.SendGunUnlockReq(); },
       {"ask CLFRGunUnlockReq {} for CLFRGunUnlockAck", "gun unlocked"}},
      {"gun switch",
       [&] { net_.SendGunSwitchReq(6); },
       {"ask CLFRGunSwitchReq {\"gun_id\":6} for CLFRGunSwitchAck", "gun switched 6"}},
      {"multiple",
       [&] { net_.SendMultipleHitChangeReq(3); },
       {"ask CLFRMultipleHitChangeReq {\"value\":3} for CLFRMultipleHitChangeAck"}},
      {"item use",
       [&] { net_.SendItemUseReq(21, 1, 3, 8, 9); },
       {"ask CLPFItemUseReq "
        "{\"item\":{\"item_id\":21,\"item_sub_id\":1,\"item_count\":3},\"group_id\":8,\"service_id\":9} for "
        "CLPFItemUseAck",
        "item used 21/1 x3"}},
      {"warhead lock",
       [&] { net_.SendWarheadLockReq(bomb, 17); },
       {"ask CLFRWarheadLockReq {\"item_id\":31,\"item_sub_id\":2,\"item_count\":5,\"fish_id\":17} for "
        "CLFRWarheadLockAck"}},
      {"warhead boom", [&] { net_.SendWarheadBoomReq(); }, {"ask CLFRWarheadBoomReq {} for CLFRWarheadBoomAck"}},
      {"energy store",
       [&] { net_.SendEnergyStoreReq(); },
       {"ask CLFREnergyStoreReq {} for CLFREnergyStoreAck", "energy stored"}},
      {"energy shot",
       [&] {
         net_.SendEnergyShootReq(90, {1, 2});
       },
       {"ask CLFREnergyShootReq {\"angle\":90,\"related_fish_len\":2,\"related_fish_array\":[1,2]} for "
        "CLFREnergyShootAck",
        "energy shot"}},
      {"boss rank", [&] { net_.SendBossRankReq(); }, {"ask CLFRBossRankReq {} for CLFRBossRankAck"}},
      {"boss time",
       [&] { net_.SendBossNextAppearTimeReq(); },
       {"ask CLFRBossNextAppearTimeReq {} for CLFRBossNextAppearTimeAck"}},
      {"bonus wheel", [&] { net_.SendBonusWheelReq(); }, {"ask CLFRBonusWheelReq {} for CLFRBonusWheelAck"}},
      {"treasure",
       [&] {
         net_.SendCLFRTreasureGameBalanceReq({1, 0, 1});
       },
       {"ask CLFRTreasureGameBalanceReq {\"result_length\":3,\"result_array\":[1,0,1]} for "
        "CLFRTreasureGameBalanceAck"}},
      {"horn wheel",
       [&] {
         // Told, with no reply awaited. The negative delta keeps its sign, item_len is the size of
         // the list, and a sub id is written even when it is 0.
         net_.SendHornWheelResultRpt(40, 500, 2, -300, {ItemInfo{1, 0, 10}, ItemInfo{2, 3, 4}});
       },
       {"tell CLFRHornWheelResultRpt "
        "{\"fish_config_id\":40,\"gun_value\":500,\"multiple\":2,\"currency_delta\":-300,\"item_len\":2,\"items\":[{"
        "\"item_id\":1,\"item_sub_id\":0,\"item_count\":10},{\"item_id\":2,\"item_sub_id\":3,\"item_count\":4}]}"}},
  });
  EXPECT_EQ(exits, 1);
}

TEST_F(RequestFields, ShopAndRewards) {
  // None of these needs a fishing game: the flag is false here and every row still sends. The
  // replies make no call on the room, so each row expects one line. The arguments need not follow
  // the fields' order: SendRechargeReq(2, 13, 1) writes content_type 1, content_id 13 and pay_mode
  // 2. The trade-out's 7000000000 is beyond 32 bits.
  Check({
      {"item buy",
       [&] { net_.SendItemBuyReq(5, 1, 3, nullptr); },
       {"ask CLPFItemBuyReq {\"item\":{\"item_id\":5,\"item_sub_id\":1,\"item_count\":3}} for CLPFItemBuyAck"}},
      {"buy counts",
       [&] { net_.SendShopQueryBuyCountReq(); },
       {"ask CLPFShopQueryBuyCountReq {} for CLPFShopQueryBuyCountAck"}},
      {"shop buy", [&] { net_.SendFShopBuyReq(12); }, {"ask CLPFShopBuyReq {\"shop_id\":12} for CLPFShopBuyAck"}},
      {"recharge",
       [&] { net_.SendRechargeReq(2, 13, 1); },
       {"ask CLPFRechargeReq {\"content_type\":1,\"content_id\":13,\"pay_mode\":2} for CLPFRechargeAck"}},
      {"daily recharge",
       [&] { net_.SendRechargeDailyQueryReq(); },
       {"ask CLPFRechargeDailyQueryReq {} for CLPFRechargeDailyQueryAck"}},
      {"trade in",
       [&] { net_.SendMagicTradeInReq(6, 2, 40, 3); },
       {"ask CLPFMagicTradeInReq {\"item_id\":6,\"item_sub_id\":2,\"item_count\":40,\"factor\":3} for "
        "CLPFMagicTradeInAck"}},
      {"trade out",
       [&] { net_.SendMagicTradeOutReq(7000000000); },
       {"ask CLPFMagicTradeOutReq {\"item_count\":7000000000} for CLPFMagicTradeOutAck"}},
      {"warhead exchange",
       [&] { net_.SendWarheadExchangeReq(31, 1, 2, 1); },
       {"ask CLPFWarheadExchangeReq {\"item_id\":31,\"item_sub_id\":1,\"item_count\":2,\"action\":1} for "
        "CLPFWarheadExchangeAck"}},
      {"addresses",
       [&] { net_.SendRealGoodsQueryAddressReq(); },
       {"ask CLPFRealGoodsQueryAddressReq {} for CLPFRealGoodsQueryAddressAck"}},
      {"order",
       [&] { net_.SendRealGoodsCreateOrderReq(8, "name", "13800", "street"); },
       {"ask CLPFRealGoodsCreateOrderReq "
        "{\"goods_id\":8,\"real_name\":\"name\",\"phone\":\"13800\",\"address\":\"street\"} for "
        "CLPFRealGoodsCreateOrderAck"}},
      {"exchange log",
       [&] { net_.SendRealGoodsQueryExchangeLogReq(); },
       {"ask CLPFRealGoodsQueryExchangeLogReq {} for CLPFRealGoodsQueryExchangeLogAck"}},
      {"code",
       [&] { net_.SendCdkeyFetchRewardReq("ABC"); },
       {"ask CLPFCdkeyFetchRewardReq {\"code\":\"***\"} for CLPFCdkeyFetchRewardAck"}},
      {"cards", [&] { net_.SendCdkeyNumQueryReq(); }, {"ask CLPFCdkeyNumReq {} for CLPFCdkeyNumAck"}},
      {"card use", [&] { net_.SendCdkeyUseReq(2); }, {"ask CLPFCdkeyUseReq {\"cdkey_Num\":2} for CLPFCdkeyUseReqAck"}},
      {"card send",
       [&] { net_.SendCdkeySendReq(3, 77); },
       {"ask CLPFCdkeySendReq {\"cdkey_Num\":3,\"dest_user_id\":77} for CLPFCdkeySendAck"}},
      {"sign query", [&] { net_.SendQuerySignReq(); }, {"ask CLPFQuerySignReq {} for CLPFQuerySignAck"}},
      {"sign", [&] { net_.SendActSignReq(); }, {"ask CLPFActSignReq {} for CLPFActSignAck"}},
      {"vip wheel query",
       [&] { net_.SendQueryVipWheelReq(); },
       {"ask CLPFQueryVipWheelReq {} for CLPFQueryVipWheelAck"}},
      {"vip wheel", [&] { net_.SendActVipWheelReq(); }, {"ask CLPFActVipWheelReq {} for CLPFActVipWheelAck"}},
      {"tasks", [&] { net_.SendTaskQueryReq(); }, {"ask CLPFTaskQueryReq {} for CLPFTaskQueryAck"}},
      {"task reward",
       [&] { net_.SendTaskFetchTaskRewardsReq(4); },
       {"ask CLPFTaskFetchTaskRewardsReq {\"task_id\":4} for CLPFTaskFetchTaskRewardsAck"}},
      {"active reward",
       [&] { net_.SendTaskFetchActiveRewardsReq(5); },
       {"ask CLPFTaskFetchActiveRewardsReq {\"active_id\":5} for CLPFTaskFetchActiveRewardsAck"}},
      {"achievements",
       [&] { net_.SendTaskAchieveQueryReq(); },
       {"ask CLPFTaskAchieveQueryInfoReq {} for CLPFTaskAchieveQueryInfoAck"}},
      {"achievement reward",
       [&] { net_.SendTaskAchieveFetchRewardReq(6); },
       {"ask CLPFTaskAchieveFetchRewardReq {\"task_achieve_id\":6} for CLPFTaskAchieveFetchRewardAck"}},
      {"shake query",
       [&] { net_.SendShakeNumberQueryInfoReq(); },
       {"ask CLPFShakeNumberQueryInfoReq {} for CLPFShakeNumberQueryInfoAck"}},
      {"shake", [&] { net_.SendShakeNumberActReq(); }, {"ask CLPFShakeNumberActReq {} for CLPFShakeNumberActAck"}},
      {"shake reward",
       [&] { net_.SendShakeNumberFetchRewardReq(); },
       {"ask CLPFShakeNumberFetchRewardReq {} for CLPFShakeNumberFetchRewardAck"}},
      {"shake box",
       [&] { net_.SendShakeNumberFetchBoxRewardReq(3); },
       {"ask CLPFShakeNumberFetchBoxRewardReq {\"day\":3} for CLPFShakeNumberFetchBoxRewardAck"}},
      {"pig query",
       [&] { net_.SendWelfarePigQueryReq(); },
       {"ask CLPFWelfarePigQueryInfoReq {} for CLPFWelfarePigQueryInfoAck"}},
      {"pig material",
       [&] { net_.SendWelfarePigFetchMaterialReq(); },
       {"ask CLPFWelfarePigFetchMaterialReq {} for CLPFWelfarePigFetchMaterialAck"}},
      {"pig broken",
       [&] { net_.SendWelfarePigBrokenReq(); },
       {"ask CLPFWelfarePigBrokenReq {} for CLPFWelfarePigBrokenAck"}},
      {"pig search",
       [&] { net_.SendWelfarePigSearchReq(); },
       {"ask CLPFWelfarePigSearchReq {} for CLPFWelfarePigSearchAck"}},
      {"gun investment",
       [&] { net_.SendInvestGunQueryInfoReq(); },
       {"ask CLPFInvestGunQueryInfoReq {} for CLPFInvestGunQueryInfoAck"}},
      {"gun investment reward",
       [&] { net_.SendInvestGunFetchRewardReq(500); },
       {"ask CLPFInvestGunFetchRewardReq {\"gun_value\":500} for CLPFInvestGunFetchRewardAck"}},
      {"cost investment",
       [&] { net_.SendInvestCostQueryInfoReq(); },
       {"ask CLPFInvestCostQueryInfoReq {} for CLPFInvestCostQueryInfoAck"}},
      {"cost investment reward",
       [&] { net_.SendInvestCostFetchRewardReq(9); },
       {"ask CLPFInvestCostFetchRewardReq {\"reward_id\":9} for CLPFInvestCostFetchRewardAck"}},
      {"month card",
       [&] { net_.SendMonthCardFetchRewardReq(); },
       {"ask CLPFMonthCardFetchRewardReq {} for CLPFMonthCardFetchRewardAck"}},
      {"relief", [&] { net_.SendReliefGoldFetchReq(); }, {"ask CLPFReliefGoldFetchReq {} for CLPFReliefGoldFetchAck"}},
      {"first package",
       [&] { net_.SendFirstPackageFetchReq(); },
       {"ask CLPFFirstPackageFetchReq {} for CLPFFirstPackageFetchAck"}},
      {"guide", [&] { net_.SendGuideDataQueryReq(); }, {"ask CLPFGuideDataQueryReq {} for CLPFGuideDataQueryAck"}},
      {"guide step", [&] { net_.SendGuideDataActRpt(4); }, {"tell CLPFGuideDataActRpt {\"flag\":4}"}},
  });
}

TEST_F(RequestFields, VaultSiteAndBindings) {
  // Some arguments stay off the wire: SendEnterSiteReq(2, 3, 4, 5) and SendExitSiteReq(2, 1) both
  // write site_id 2 alone. Some fields come from the method and not from the caller: sms_channel
  // is 3 wherever it appears, and site_id is 1 in both room counts. The two phone changes differ
  // in their field, phone in the first and new_phone in the second.
  Check({
      {"vault password",
       [&] { net_.SendBankPasswordInitReq("pw"); },
       {"ask CLPFBankPasswordInitReq {\"password\":\"***\"} for CLPFBankPasswordInitAck"}},
      {"vault verify",
       [&] { net_.SendBankPasswordVerifyReq("pw"); },
       {"ask CLPFBankPasswordVerifyReq {\"password\":\"***\"} for CLPFBankPasswordVerifyAck"}},
      {"vault change",
       [&] { net_.SendBankPasswordModifyReq("old", "new"); },
       {"ask CLPFBankPasswordModifyReq {\"origin_password\":\"***\",\"new_password\":\"***\"} for "
        "CLPFBankPasswordModifyAck"}},
      {"vault reset",
       [&] { net_.SendBankPasswordResetReq("13800", "k", "86", "c", "pw"); },
       {"ask CLPFBankPasswordResetReq "
        "{\"phone\":\"13800\",\"sms_app_key\":\"***\",\"sms_zone\":\"86\",\"sms_code\":\"***\",\"new_password\":\"***"
        "\",\"sms_channel\":3} for CLPFBankPasswordResetAck"}},
      {"vault items", [&] { net_.SendBankItemQueryReq(); }, {"ask CLPFBankItemQueryReq {} for CLPFBankItemQueryAck"}},
      {"vault log",
       [&] { net_.SendBankItemLogQueryReq(); },
       {"ask CLPFBankItemLogQueryReq {} for CLPFBankItemLogQueryAck"}},
      {"vault store",
       [&] { net_.SendBankItemStoreReq(1, 0, 500); },
       {"ask CLPFBankItemStoreReq {\"item\":{\"item_id\":1,\"item_sub_id\":0,\"item_count\":500}} for "
        "CLPFBankItemStoreAck"}},
      {"vault fetch",
       [&] { net_.SendBankItemFetchReq(1, 0, 400); },
       {"ask CLPFBankItemFetchReq {\"item\":{\"item_id\":1,\"item_sub_id\":0,\"item_count\":400}} for "
        "CLPFBankItemFetchAck"}},
      {"vault send",
       [&] { net_.SendBankItemSendReq(1, 0, 300, 77); },
       {"ask CLPFBankItemSendReq {\"user_id\":77,\"item\":{\"item_id\":1,\"item_sub_id\":0,\"item_count\":300}} for "
        "CLPFBankItemSendAck"}},
      {"enter site",
       [&] { net_.SendEnterSiteReq(2, 3, 4, 5); },
       {"ask, waiting, CLFMEnterSiteReq {\"site_id\":2} for CLFMEnterSiteAck"}},
      {"exit site",
       [&] { net_.SendExitSiteReq(2, 1); },
       {"ask, waiting, CLFMExitSiteReq {\"site_id\":2} for CLFMExitSiteAck"}},
      {"forge", [&] { net_.SendGunForgeReq(1); }, {"ask CLFMGunForgeReq {\"use_crystal\":1} for CLFMGunForgeAck"}},
      {"match rank",
       [&] { net_.SendMatchRankReq(3); },
       {"ask CLFMMatchRankReq {\"match_type\":3} for CLFMMatchRankAck"}},
      {"room counts",
       [&] { net_.SendRoomUserCountSummaryReq(); },
       {"ask CLFMRoomUserCountSummaryReq {\"site_id\":1} for CLFMRoomUserCountSummaryAck"}},
      {"room count detail",
       [&] { net_.SendRoomUserCountDetailReq(7, 20, 10); },
       {"ask CLFMRoomUserCountDetailReq {\"site_id\":1,\"config_id\":7,\"start_room_id\":20,\"count\":10} for "
        "CLFMRoomUserCountDetailAck"}},
      {"bind state",
       [&] { net_.SendAccountBindStateReq(); },
       {"ask CLPFAccountBindStateReq {} for CLPFAccountBindStateAck"}},
      {"phone bind",
       [&] { net_.SendAccountPhoneBindReq("13800", "k", "86", "c", "pw"); },
       {"ask CLPFAccountPhoneBindReq "
        "{\"phone\":\"13800\",\"sms_app_key\":\"***\",\"sms_zone\":\"86\",\"sms_code\":\"***\",\"password\":\"***\","
        "\"sms_channel\":3} for CLPFAccountPhoneBindAck"}},
      {"phone change",
       [&] { net_.SendAccountPhoneChange1Req("13800", "k", "86", "c"); },
       {"ask CLPFAccountPhoneChange1Req "
        "{\"phone\":\"13800\",\"sms_app_key\":\"***\",\"sms_zone\":\"86\",\"sms_code\":\"***\",\"sms_channel\":3} for "
        "CLPFAccountPhoneChange1Ack"}},
      {"phone change to",
       [&] { net_.SendAccountPhoneChange2Req("13900", "k", "86", "c"); },
       {"ask CLPFAccountPhoneChange2Req "
        "{\"new_phone\":\"13900\",\"sms_app_key\":\"***\",\"sms_zone\":\"86\",\"sms_code\":\"***\",\"sms_channel\":3} "
        "for CLPFAccountPhoneChange2Ack"}},
      {"uniform bind",
       [&] { net_.SendAccountUniformBindReq("13800", "k", "86", "c", 2, "t"); },
       {"ask CLPFAccountUniformBindReq "
        "{\"phone\":\"13800\",\"sms_app_key\":\"***\",\"sms_zone\":\"86\",\"sms_code\":\"***\",\"type\":2,\"token\":\"*"
        "**\",\"sms_channel\":3} for CLPFAccountUniformBindAck"}},
      {"uniform unbind",
       [&] { net_.SendAccountUniformUnbindReq("13800", "k", "86", "c", 3); },
       {"ask CLPFAccountUniformUnbindReq "
        "{\"phone\":\"13800\",\"sms_app_key\":\"***\",\"sms_zone\":\"86\",\"sms_code\":\"***\",\"type\":3,\"sms_"
        "channel\":3} for CLPFAccountUniformUnbindAck"}},
  });
}

// Entering a site forgets every room reply still awaited: one of the last visit would take the next visit's reply.
TEST_F(RequestFields, ASiteForgetsTheLastRoomsReplies) {
  Sys().is_in_fishing_game = true;
  // Both requests are left unanswered, so two room callbacks are waiting when the site is entered.
  // The hit goes out because the flag above is set.
  net_.SendGetReadyReq();
  net_.SendHitReq(1, 2, {});
  net_.SendEnterSiteReq(2, 0, 0, 0);
  // Takes out the "ask" lines of the three requests, so that whatever the list holds afterwards
  // was written by a reply. Had the first callback stayed, "ready" would appear here, and the
  // second would add "hit 1 2".
  net_.connection.lines.clear();
  net_.connection.AnswerAll();
  // AnswerAll empties the list itself, so this fails only if a callback sent a further request.
  EXPECT_EQ(net_.connection.waiting.size(), 0U);
  EXPECT_EQ(net_.connection.lines, std::vector<std::string>{}) << "the room's handlers are not called";
}

TEST_F(RequestFields, GuildMailPlayerAndAgents) {
  // Here too some arguments stay off the wire: the 1 of the recommended list, the true of the
  // guild's info, the 2 of the bag and the second argument of the bag's log. That log is the one
  // row here that brings up the waiting screen. Requests that carry a list write its size beside
  // it, such as id_len 2 for the members 77 and 78.
  Check({
      {"recommended",
       [&] { net_.SendGuildQueryRecommendListReq(1); },
       {"ask CLPFGuildQueryRecommendListReq {} for CLPFGuildQueryRecommendListAck"}},
      {"search",
       [&] { net_.SendGuildSearchReq(30); },
       {"ask CLPFGuildSearchReq {\"guild_id\":30} for CLPFGuildSearchAck"}},
      {"join", [&] { net_.SendGuildJoinReq(31); }, {"ask CLPFGuildJoinReq {\"guild_id\":31} for CLPFGuildJoinAck"}},
      {"quick join", [&] { net_.SendGuildQuickJoinReq(); }, {"ask CLPFGuildQuickJoinReq {} for CLPFGuildQuickJoinAck"}},
      {"create",
       [&] { net_.SendGuildCreateReq("g", 2, 10, 3, 1); },
       {"ask CLPFGuildCreateReq "
        "{\"name\":\"g\",\"icon\":2,\"user_level_limit\":10,\"vip_level_limit\":3,\"allow_auto_join\":1} for "
        "CLPFGuildCreateAck"}},
      {"info", [&] { net_.SendGuildQueryInfoReq(true); }, {"ask CLPFGuildQueryInfoReq {} for CLPFGuildQueryInfoAck"}},
      {"modify",
       [&] {
         // Texts and numbers are both taken: "4" is written as the number 4 and "-1" as -1, while
         // 20 is given as a number. 127 is the highest allow_auto_join that passes, as the next
         // test shows 128 refused.
         net_.SendGuildModifyInfoReq({{"name", "g"},
                                      {"desc", "d"},
                                      {"icon", "4"},
                                      {"user_level_limit", 20},
                                      {"vip_level_limit", "-1"},
                                      {"allow_auto_join", "127"}});
       },
       {"ask CLPFGuildModifyInfoReq "
        "{\"name\":\"g\",\"desc\":\"d\",\"icon\":4,\"user_level_limit\":20,\"vip_level_limit\":-1,\"allow_auto_join\":"
        "127} for CLPFGuildModifyInfoAck"}},
      {"upgrade", [&] { net_.SendGuildUpgradeReq(); }, {"ask CLPFGuildUpgradeReq {} for CLPFGuildUpgradeAck"}},
      {"exit", [&] { net_.SendGuildExitReq(); }, {"ask CLPFGuildExitReq {} for CLPFGuildExitAck"}},
      {"joiners",
       [&] { net_.SendGuildQueryJoinListReq(); },
       {"ask CLPFGuildQueryJoinListReq {} for CLPFGuildQueryJoinListAck"}},
      {"handle join",
       [&] { net_.SendGuildHandleJoinReq(77, 1); },
       {"ask CLPFGuildHandleJoinReq {\"user_id\":77,\"agree\":1} for CLPFGuildHandleJoinAck"}},
      {"kick",
       [&] {
         net_.SendGuildKickMemberReq({77, 78});
       },
       {"ask CLPFGuildKickMemberReq {\"id_len\":2,\"id_array\":[77,78]} for CLPFGuildKickMemberAck"}},
      {"welfare",
       [&] { net_.SendGuildQueryWelfareReq(); },
       {"ask CLPFGuildQueryWelfareReq {} for CLPFGuildQueryWelfareAck"}},
      {"welfare fetch",
       [&] { net_.SendGuildFetchWelfareReq(); },
       {"ask CLPFGuildFetchWelfareReq {} for CLPFGuildFetchWelfareAck"}},
      {"red packet",
       [&] { net_.SendGuildQueryRedPacketInfo(); },
       {"ask CLPFGuildQueryRedPacketInfoReq {} for CLPFGuildQueryRedPacketInfoAck"}},
      {"red packet rank",
       [&] { net_.SendGuildQueryRedPacketRankReq(); },
       {"ask CLPFGuildQueryRedPacketRankReq {} for CLPFGuildQueryRedPacketRankAck"}},
      {"red packet act",
       [&] { net_.SendGuildActRedPacketReq(); },
       {"ask CLPFGuildActRedPacketReq {} for CLPFGuildActRedPacketAck"}},
      {"bag",
       [&] { net_.SendGuildBagQueryInfoReq(2); },
       {"ask CLPFGuildBagQueryInfoReq {} for CLPFGuildBagQueryInfoAck"}},
      {"bag log",
       [&] { net_.SendGuildBagQueryLogReq(3, 2); },
       {"ask, waiting, CLPFGuildBagQueryLogReq {\"page_index\":3} for CLPFGuildBagQueryLogAck"}},
      {"bag store",
       [&] {
         net_.SendGuildBagStoreItemReq(ItemInfo{1, 0, 50});
       },
       {"ask CLPFGuildBagStoreItemReq {\"item\":{\"item_id\":1,\"item_sub_id\":0,\"item_count\":50}} for "
        "CLPFGuildBagStoreItemAck"}},
      {"bag fetch",
       [&] {
         net_.SendGuildBagFetchItemReq(ItemInfo{1, 0, 40}, 77);
       },
       {"ask CLPFGuildBagFetchItemReq {\"item\":{\"item_id\":1,\"item_sub_id\":0,\"item_count\":40},\"user_id\":77} "
        "for CLPFGuildBagFetchItemAck"}},
      {"mail ids", [&] { net_.SendQueryAllMailId(); }, {"ask CLPFMailQueryAllIdsReq {} for CLPFMailQueryAllIdsAck"}},
      {"mail contents",
       [&] {
         net_.SendMailBatchQueryContentReq({3, 4}, "CN");
       },
       {"ask CLPFMailBatchQueryContentReq {\"len\":2,\"array\":[3,4],\"language\":\"CN\"} for "
        "CLPFMailBatchQueryContentAck"}},
      {"mail read",
       [&] { net_.SendMailAccessReq(3); },
       {"ask CLPFMailAccessReq {\"mail_id\":3} for CLPFMailAccessAck"}},
      {"mail goods",
       [&] { net_.SendMailFetchItem(4); },
       {"ask CLPFMailFetchItemReq {\"mail_id\":4} for CLPFMailFetchItemAck"}},
      {"mail removed",
       [&] {
         net_.SendMailRemoveReq(1, {3, 4});
       },
       {"ask CLPFMailRemoveReq {\"remove_type\":1,\"remove_len\":2,\"remove_ids\":[3,4]} for CLPFMailRemoveAck"}},
      {"gift",
       [&] { net_.SendCLPFMailGiftSendReq({kxproto::CLPFMailGiftData{.id = 1, .amount = 9}}, 77); },
       {"ask CLPFMailGiftSendReq {\"gift_length\":1,\"gift_array\":[{\"id\":1,\"amount\":9}],\"dest_user_id\":77} for "
        "CLPFMailGiftSendAck"}},
      {"gift log",
       [&] { net_.SendCLPFMailGiftLogQueryReq(); },
       {"ask CLPFMailGiftLogQueryReq {} for CLPFMailGiftLogQueryAck"}},
      {"gift recall",
       [&] { net_.SendCLPFGiftRecallReq(8000000000); },
       {"ask CLPFMailGiftRecallReq {\"recordNumber\":8000000000} for CLPFMailGiftRecallAck"}},
      {"nickname",
       [&] { net_.SendModifyNicknameReq("fish"); },
       {"ask CLPFModifyNicknameReq {\"new_nickname\":\"fish\"} for CLPFModifyNicknameAck"}},
      {"nickname query",
       [&] { net_.SendPlayerNicknameQueryReq(77); },
       {"ask CLPFPlayerNicknameQueryReq {\"user_id\":77} for CLPFPlayerNicknameQueryAck"}},
      {"rank reward",
       [&] { net_.SendRankRewardFetchReq(2); },
       {"ask CLPFRankRewardFetchReq {\"rank_type\":2} for CLPFRankRewardFetchAck"}},
      {"rank list",
       [&] { net_.SendGetRankListReq(3); },
       {"ask CLPFGetRankListReq {\"rank_type\":3} for CLPFGetRankListAck"}},
      {"game rank list",
       [&] { net_.SendGetGameRankListReq(4); },
       {"ask CLPFGetGameRankListReq {\"rank_type\":4} for CLPFGetGameRankListAck"}},
      {"agent", [&] { net_.SendAgentQueryInfoReq(); }, {"ask CLPFAgentQueryInfoReq {} for CLPFAgentQueryInfoAck"}},
      {"agent amount",
       [&] { net_.SendAgentQuerySubAccountAmountReq(); },
       {"ask CLPFAgentQuerySubAccountAmountReq {} for CLPFAgentQuerySubAccountAmountAck"}},
      {"contributions",
       [&] { net_.SendAgentQueryContributionListReq(2); },
       {"ask CLPFAgentQueryContributionListReq {\"page_index\":2} for CLPFAgentQueryContributionListAck"}},
      {"a contributor",
       [&] { net_.SendAgentQueryContributionUserReq(77, 1); },
       {"ask CLPFAgentQueryContributionUserReq {\"user_id\":77,\"page_index\":1} for "
        "CLPFAgentQueryContributionUserAck"}},
  });
}

// The guild's settings come from a script as texts or numbers; one missing or out of its field's range sends nothing.
TEST_F(RequestFields, GuildSettingsThatDoNotFitSendNothing) {
  // A complete set of settings that fit, so a refusal below can be due only to the one value that
  // a case replaces.
  const ValueMap whole{{"name", "g"},           {"desc", "d"},          {"icon", 4},
                       {"user_level_limit", 1}, {"vip_level_limit", 2}, {"allow_auto_join", 1}};
  struct Case {
    const char* key;
    Value value;
  };
  // The ranges are tried one step outside: 2147483648 and -2147483649 miss the 32-bit range by 1,
  // and 128 and -129 the 8-bit range of allow_auto_join. An empty Value stands for a missing
  // setting, and "four" is a text that is not a number.
  for (const Case& c :
       {Case{"name", Value()}, Case{"icon", Value()}, Case{"icon", "four"}, Case{"icon", "2147483648"},
        Case{"vip_level_limit", "-2147483649"}, Case{"allow_auto_join", 128}, Case{"allow_auto_join", -129}}) {
    // A fresh copy for each case, so that one case's bad value does not carry over to the next.
    ValueMap settings = whole;
    // Every key used in the cases is present in whole. A misspelt key would replace nothing, and
    // the expected throw would then not come.
    for (auto& [key, value] : settings)
      if (key == c.key) value = c.value;
    net_.connection.lines.clear();
    // The throw alone is not enough: the check after it shows that the error came before any
    // request was written.
    EXPECT_THROW(net_.SendGuildModifyInfoReq(settings), ValueError) << c.key << " " << ToJson(c.value);
    EXPECT_EQ(net_.connection.lines, std::vector<std::string>{}) << c.key;
  }
}

// The gate is greeted with the product and the version, and signed into with the credential of the kind of sign-in
// and the account's token, scrambled with the key that the gate gave; a kind the gate does not know sends nothing.
TEST_F(RequestFields, TheGateIsGreetedAndSignedInto) {
  // Declared before the platform, so it is destroyed after it: the folder is still held while the
  // platform that was given paths inside it is being destroyed.
  const test::TempFolder folder;
  const Platform platform(Settings(), folder.Path() / "data", folder.Path() / "app");
  SysDefines& sys = Sys();
  // std::tuple copies the values, so the assignments below do not change what is kept. Sys() is
  // shared with other tests, so these six fields have to be put back at the end.
  const auto kept =
      std::tuple(sys.platform, sys.quindle_token, sys.login_token, sys.client_ip, sys.address, sys.login_type);
  Sys().platform = 3;
  Sys().quindle_token = "quindle";
  Sys().login_token = "phone-token";
  Sys().client_ip = "10.0.0.1";
  Sys().address = "here";
  net_.SendHandReq();
  net_.SendLastGameQueryReq();
  net_.SendLogoutReq();
  // Nothing is answered before this comparison, so the list holds the sends alone. The first two
  // await a reply, while the logout is only told. The platform is the 3 set above, and the device
  // shows as "***".
  EXPECT_EQ(net_.connection.lines,
            (std::vector<std::string>{
                "ask CLGTHandReq {\"platform\":3,\"product\":1,\"version\":1,\"device\":\"***\",\"channel\":"
                "\"com.game.fishing.android\",\"country\":\"ZH-CN\",\"language\":\"CN\"} for CLGTHandAck",
                "ask CLPFLastGameQueryReq {} for CLPFLastGameQueryAck", "tell CLPFLogoutReq {}"}));
  struct Case {
    // An empty credential marks a kind of sign-in for which nothing may be sent.
    uint8_t login_type;
    std::string credential;
  };
  const Settings& settings = platform.GetSettings();
  // A guest signs in with the device's id, and kPhoneLogin and kWechatLogin with
  // Sys().login_token; 3 is none of these kinds.
  for (const Case& c : {Case{kGuestLogin, platform.DeviceId()}, Case{kPhoneLogin, "phone-token"},
                        Case{kWechatLogin, "phone-token"}, Case{3, ""}}) {
    Sys().login_type = c.login_type;
    // Emptied for each kind, as the check for exactly one sign-in would otherwise count the
    // earlier ones.
    net_.connection.logins.clear();
    // 77 is the key that the token is scrambled with; the decoding below must use the same one.
    net_.SendLoginPlatformReq(77);
    if (c.credential.empty()) {
      EXPECT_TRUE(net_.connection.logins.empty()) << int{c.login_type};
      continue;
    }
    // An ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(net_.connection.logins.size(), 1U) << int{c.login_type};
    const kxproto::CLGTLoginReq& login = net_.connection.logins.front();
    EXPECT_EQ(login.login_type, c.login_type);
    // The decoded text is the credential, a comma and the quindle token: "phone-token,quindle" for
    // a phone. The recorded lines hide the token, so it is read from the whole request in logins.
    EXPECT_EQ(CA3Decode(login.token, 77, settings.scrambler_multiplier, settings.scrambler_addend),
              c.credential + ",quindle");
    EXPECT_EQ(login.ip, "10.0.0.1");
    EXPECT_EQ(login.region, "here");
    EXPECT_EQ(login.pc_type, 3);
  }
  // std::tie binds to the six fields themselves, so this assignment writes the old values back.
  // Its list must keep the order used for kept.
  std::tie(sys.platform, sys.quindle_token, sys.login_token, sys.client_ip, sys.address, sys.login_type) = kept;
}

// The caller's event of a request that wants a success comes with its reply, and not when the connection ends first.
TEST_F(RequestFields, ASuccessOnlyIsRaisedOnlyWithItsReply) {
  const Object listener;
  int raised = 0;
  Bus().AddListener(RankListAsked::kName, listener, [&](const Message&) { ++raised; });
  net_.SendGetRankListReq(3);
  // The callback runs with an empty message, and the event is withheld. It is not saved up either:
  // after the second request and its reply the count is 1, not 2.
  net_.connection.LoseAll();
  EXPECT_EQ(raised, 0);
  net_.SendGetRankListReq(3);
  net_.connection.AnswerAll();
  EXPECT_EQ(raised, 1);
  // The listener refers to the local counter, so it must be removed before the test returns.
  Bus().RemoveListeners(listener);
}

TEST_F(RequestFields, OneEnergyChargeAtATime) {
  net_.SendEnergyStoreReq();
  // The first request is still unanswered, so this one is dropped and leaves no line. The fishing
  // flag is not set here, so the charge does not depend on it.
  net_.SendEnergyStoreReq();
  EXPECT_EQ(net_.connection.lines.size(), 1U);
}

}  // namespace
}  // namespace coral

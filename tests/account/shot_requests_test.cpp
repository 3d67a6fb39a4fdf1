// The own cannon's provisional bullets, made before the shot is sent.
#include <gtest/gtest.h>

#include "account/net_controller.h"
#include "account/room_reply_handler.h"
#include "framework/core/sys_defines.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

// A room that can make only so many bullets. Bullets are opaque to the facade, so any distinct pointer stands for one.
class ShortOfBullets final : public RoomReplyHandler {
 public:
  explicit ShortOfBullets(int can_make) : can_make_(can_make) {}

  // Makes one bullet per call and ignores the arguments; a null return is how the room says that
  // it can make no more.
  Bullet CreateVirtualBulletForPlayerSelf(int32_t, int32_t, bool, int32_t) override {
    // The list doubles as the counter: with a limit of 2, the calls that find 0 and 1 bullets
    // succeed, and the one that finds 2 gets null, as does every later one.
    if (static_cast<int>(made.size()) == can_make_) return nullptr;
    const auto keeper = std::make_shared<int>(0);
    // The pointer shares ownership of the int but carries its address as a bullet's. It must never
    // be dereferenced; addresses stay distinct because the list keeps each int alive.
    made.emplace_back(keeper, reinterpret_cast<RoomBullet*>(keeper.get()));
    return made.back();
  }
  void RemoveVirtualBullet(const Bullet& bullet) override { removed.push_back(bullet); }

  // Replies do nothing here, so the two lists change only through the methods above.
  void ProcessEnterFishingRoomAck(const kxproto::CLFREnterGameWithPasswordAck&, int32_t, bool) override {}
  void ProcessGetReadyAck(const kxproto::CLFRGetReadyAck&) override {}
  void ProcessExitGameAck(const kxproto::CLFRExitGameAck&, const std::function<void()>&) override {}
  void ProcessJoinMatchAck(const kxproto::CLFRJoinMatchAck&) override {}
  void ProcessShootAck(const kxproto::CLFRShootAck&, int32_t, const Bullet&) override {}
  void ProcessCloneShootAck(const kxproto::CLFRMultiShootAck&, const Bullets&) override {}
  void ProcessAcrossShootAck(const kxproto::CLFRAcrossShootAck&, int32_t, const Bullet&) override {}
  void ProcessAcrossMultiShootAck(const kxproto::CLFRAcrossMultiShootAck&, const Bullets&) override {}
  void ProcessHitAck(const kxproto::CLFRHitAck&, int32_t, int32_t) override {}
  void ProcessBossHitAck(const kxproto::CLFRBossHitAck&, int32_t) override {}
  void ProcessAcrossHitAck(const kxproto::CLFRAcrossHitAck&, int32_t, int32_t, int64_t) override {}
  void ProcessAcrossBossHitAck(const kxproto::CLFRAcrossBossHitAck&, int32_t, int64_t) override {}
  void ProcessItemUseAck(const kxproto::CLPFItemUseAck&, int32_t, int32_t, int64_t) override {}
  void ProcessGunValueChangeAck(const kxproto::CLFRGunValueChangeAck&) override {}
  void ProcessGunUnlockAck(const kxproto::CLFRGunUnlockAck&) override {}
  void ProcessGunSwitchAck(const kxproto::CLFRGunSwitchAck&, int32_t) override {}
  void ProcessEnergyStoreAck(const kxproto::CLFREnergyStoreAck&) override {}
  void ProcessEnergyShootAck(const kxproto::CLFREnergyShootAck&) override {}

  // Both lists keep call order, which the test's comparison relies on.
  Bullets made;
  Bullets removed;

 private:
  const int can_make_;
};

class CloneShot : public test::FlowTest {};

TEST_F(CloneShot, TakesBackItsBulletsWhenItCannotMakeThemAll) {
  struct Case {
    int can_make;
    bool penetrating;
    size_t removed;
  };
  Sys().is_in_fishing_game = true;
  // Each shot asks for three bullets. With room for 2, the third fails and the two made are taken
  // back; with room for 0 there is nothing to take back; with room for 3 all are kept.
  for (const Case& c : {Case{2, false, 2}, Case{0, true, 0}, Case{1, true, 1}, Case{3, false, 0}}) {
    const auto room = std::make_shared<ShortOfBullets>(c.can_make);
    // A fresh room for each case starts with empty lists.
    Service<RoomReplyHandler>::Connect(room);
    Net().SendCloneShootReq({10, 20, 30}, {1, 2, 3}, c.penetrating, 1);
    // Compares the pointers themselves, so the bullets taken back must be the very ones made, in
    // the same order.
    EXPECT_EQ(room->removed, c.removed == 0 ? RoomReplyHandler::Bullets() : room->made) << c.can_make;
    // Pins the number too, since two equally short lists would match above.
    EXPECT_EQ(room->removed.size(), c.removed) << c.can_make;
  }
  Sys().is_in_fishing_game = false;
}

}  // namespace
}  // namespace coral

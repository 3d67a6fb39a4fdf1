// The commerce screens' flows: a guest signed in to the sandbox, with the balances the test arranged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "account/game_player.h"
#include "base/geometry.h"
#include "engine/node.h"
#include "engine/widgets/label.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/shell.h"
#include "tests/support/test_log.h"

namespace coral::test {

class CommerceFlow : public FlowTest {
 protected:
  void SetUp() override {
    // The launch preloads the big-win records, which are not built yet.
    AllowError("PrizeRecordUI");
  }

  // The guest's account may be arranged before this.
  void SignIn() { EnterLobby(); }

  // Until the toast shows that text; then `toast_linger_` seconds pass, for screens whose toast covers what follows.
  void AwaitToast(std::string_view text) {
    constexpr std::string_view kToast = "popupTipsUI(Clone)/TipsFont";
    Await(std::string("the toast ") + std::string(text), [&] { return Shown(kToast) && Text(kToast) == text; });
    if (toast_linger_ > 0) Pass(toast_linger_);
  }
  double toast_linger_ = 0;

  void Open(UIType type, const ValueList& params = {}) {
    UI().OpenUI(type, params);
    AwaitScreen(type);
  }

  // What the QR code in a picture says, by the zbar reader.
  static std::string Decoded(const std::filesystem::path& picture) {
    return test::Shell("zbarimg --quiet --raw '" + picture.string() + "'");
  }

  // The first `count` shown children of the list lie wholly inside the view: the player sees them without scrolling.
  static void ExpectWhollyInside(const Node& list, const Node& view, int count) {
    const Rect outer = WorldRect(view);
    int seen = 0;
    for (const Ref<Node>& cell : list.Children()) {
      if (!cell->ActiveInHierarchy() || seen == count) continue;
      ++seen;
      const Rect inner = WorldRect(*cell);
      EXPECT_TRUE(inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
                  inner.y + inner.height <= outer.y + outer.height)
          << cell->Path() << " lies partly outside " << view.Path();
    }
    EXPECT_EQ(seen, count) << list.Path();
  }

  // The client's balances are the server's.
  void ExpectBalancesAgree() {
    sandbox::Account& account = Server().Player();
    EXPECT_EQ(Player().currency, account.gold);
    EXPECT_EQ(Player().diamond, account.diamonds);
    EXPECT_EQ(Player().integral, account.integral);
    for (const auto& [item, count] : account.items)
      EXPECT_EQ(Player().ItemCount(item), count) << item.id << "," << item.sub_id;
  }
};

}  // namespace coral::test

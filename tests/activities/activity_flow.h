// The item and activity screens' flows: a guest in the lobby of the sandbox, the reward popup read and closed, and the
// client's balances held against the server's.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "account/game_player.h"
#include "base/format.h"
#include "engine/node.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/touch_options.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/account.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral::test {

class ActivityFlow : public FlowTest {
 protected:
  void SetUp() override {
    // The launch preloads the big-win records, which are not built yet.
    AllowError("PrizeRecordUI");
  }

  // Into the lobby, then by the lobby's button to the screen of that type.
  void ToScreen(std::string_view button, UIType type) {
    EnterLobby();
    Tap(button);
    AwaitScreen(type);
  }

  // A node of an open screen by its path there: the lobby has counters and buttons of the same names.
  Node& In(std::string_view screen, std::string_view path) { return Find(screen).Child(path); }

  void ExpectBalancesMatch() {
    Pass(0.5);
    const sandbox::Account& account = Server().Player();
    EXPECT_EQ(Player().currency, account.gold);
    EXPECT_EQ(Player().diamond, account.diamonds);
    EXPECT_EQ(Player().magic_value, account.magic);
    for (const ItemInfo& item : Player().item_list) {
      const auto held = account.items.find(item.Key());
      EXPECT_EQ(item.ItemCount, held == account.items.end() ? 0 : held->second)
          << "item " << item.ItemID << "/" << item.ItemSubID;
    }
  }

  // Pays on the pay screen by WeChat, whose payment the sandbox reports a moment later with the goods.
  void PayByWechat() {
    AwaitScreen(enum_ui_type::PayUI);
    Tap(CellWith("PayUI/Content", "PayName", "微信支付"));
    Await("the pay screen to go", [&] { return !IsOpen(enum_ui_type::PayUI); });
  }

  // Until a toast with that text shows.
  void AwaitToast(std::string_view text) {
    Await(std::string("the toast ") + std::string(text), [&] { return std::ranges::count(ToastsShown(), text) > 0; });
  }

  int64_t Held(ItemKey item) const {
    const auto& items = Server().Player().items;
    const auto found = items.find(item);
    return found == items.end() ? 0 : found->second;
  }
};

}  // namespace coral::test

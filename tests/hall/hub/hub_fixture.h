// The hub on a launched client without content, with a signed-in player, and the CLIENT_ events it raises.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "account/game_player.h"
#include "framework/core/module_manager.h"
#include "framework/core/msg_type.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/game_controller.h"
#include "hall/hub/register.h"
#include "net/protocol/shared_message.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/profile/signed_in_profile.h"
#include "tests/support/test_log.h"

namespace coral::test {

class HubFixture : public FlowTest {
 protected:
  void SetUp() override {
    // The player below is made from a login reply without its extra parameters.
    AllowError("解析LoginAck数据失败");
    Launch();
    // The hall's archives, which hold the reward popup, are there once the login screen is.
    AwaitScreen(enum_ui_type::LoginUI);
    LoadHallHub();
    Controller().player = SignedInProfile(kUser, 0, "阿珊");
    Controller().player->has_un_read_mail = 1;
    Controller().player->guild_id = 7;
    Controller().player->rank_reward_gold = 1;
    Controller().player->running_game_server = "fish-1";
    Bus().AddListener(msg_type::KOVRET_RECEIVE_DATA, watcher_, [this](const Message& message) {
      const std::string name = message["MsgType"].AsString();
      if (name.starts_with("CLIENT_")) raised_.push_back(name);
    });
  }

  // Raises the event as the facade's reply callback would.
  void Deliver(std::string_view event, const Value& content, ValueMap echoed = {}) {
    raised_.clear();
    Bus().SendMessage(event, {}, content, std::move(echoed));
  }
  template <class T>
  void Deliver(std::string_view event, T reply, ValueMap echoed = {}) {
    Deliver(event, SharedMessage(std::move(reply)).ToValue(), std::move(echoed));
  }
  bool Raised(std::string_view name) const { return std::ranges::count(raised_, name) > 0; }

  static constexpr int32_t kUser = 1'000'231;
  Object watcher_;
  std::vector<std::string> raised_;
};

}  // namespace coral::test

// The commerce screens' flows: a guest signed in to the sandbox, with the balances the test arranged.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "account/game_player.h"
#include "engine/node.h"
#include "engine/widgets/label.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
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

  void Open(EnumUIType type, const ValueList& params = {}) {
    UI().OpenUI(type, params);
    AwaitScreen(type);
  }

  // The shown cell under `parent` whose label `label` reads `text`.
  Node& CellWith(std::string_view parent, std::string_view label, std::string_view text) {
    for (const Ref<Node>& cell : Find(parent).Children()) {
      if (!cell->ActiveInHierarchy()) continue;
      const Ref<Node> shown = cell->FindDeep(label);
      const Ref<ui::Label> shown_label = shown ? shown->Get<ui::Label>() : nullptr;
      if (shown_label && shown_label->Text() == text) return *cell;
    }
    throw Stuck(std::string("no cell shows ") + std::string(text));
  }

  // What the QR code in a picture says, by the zbar reader.
  static std::string Decoded(const std::filesystem::path& picture) {
    const std::string command = "zbarimg --quiet --raw '" + picture.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) text += buffer.data();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }

  // The client's balances are the server's.
  void ExpectBalancesAgree() {
    sandbox::Account& account = Server().Player();
    EXPECT_EQ(Player().Currency, account.gold);
    EXPECT_EQ(Player().Diamond, account.diamonds);
    EXPECT_EQ(Player().integral, account.integral);
    for (const auto& [item, count] : account.items)
      EXPECT_EQ(Player().ItemCount(item), count) << item.id << "," << item.sub_id;
  }
};

}  // namespace coral::test

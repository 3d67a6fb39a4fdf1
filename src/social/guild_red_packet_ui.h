// The guild's red packets: the pool with the day's figures and the progress that unlocks grabs, the grab itself, the
// ranking of the members by what they grabbed, and the rules.
#pragma once

#include <vector>

#include "framework/ui/base_ui.h"
#include "framework/ui/lists/dynamic_infinity_item.h"
#include "net/protocol/platform/guild_benefits.h"

namespace coral {

class GuildRedPacketMainUI final : public BaseUI {
 private:
  void OnStart() override;
  void OnInfo(const Message& message);
  void MakeIcons(int32_t count);

  std::vector<Ref<Node>> icons_;
  bool could_grab_ = false;
};

class GuildRedPacketGrabUI final : public BaseUI {
 public:
  static constexpr double kOpenSeconds = 1;

 private:
  void OnStart() override;
  void OnRelease() override;
  void OnGrabbed();
  void ShowResult();

  // A grab on its way, and one that succeeded: the packet takes no tap then.
  bool waiting_ = false;
  bool grabbed_ = false;
  bool shown_ = false;
};

struct GuildRankData {
  int32_t rank = 0;  // from 0
  kxproto::CLPFGuildRedpacketMember data;
};

class GuildRedPacketRankUI final : public BaseUI {
  void OnStart() override;
  void OnRank();
};

// A member's place, or a medal for the first three, head, name, grabs and the gold they brought.
class GuildRedPacketRankItem final : public ListCell<GuildRankData> {
 public:
  static constexpr const char* kRankFlag[] = {"UIPrefab/Rank/medal_1", "UIPrefab/Rank/medal_2",
                                              "UIPrefab/Rank/medal_3"};

 private:
  void Draw(const GuildRankData& row) override;
};

// The rules of the red packets, which its template holds.
class GuildRedPacketHelpUI final : public BaseUI {};

}  // namespace coral

// The flows inside a guild start with the player in one: as the chairman of a new guild with a few members, or as a
// member of one of the guilds the sandbox starts with.
#pragma once

#include <algorithm>

#include "framework/core/ui_types/guild_hall_ui.h"
#include "framework/core/ui_types/guild_home_ui.h"
#include "sandbox/features/guilds.h"
#include "tests/social/social_flow.h"

namespace coral::test {

class GuildFlow : public SocialFlow {
 protected:
  static constexpr double kToastSeconds = 5.1;
  static constexpr int kExtraMembers = 4;
  static constexpr const char* kChairmanButtons[] = {"GuildHomeUI/Content_GuildHome/SideUI/AdministratorsButton",
                                                     "GuildHomeUI/Content_GuildHome/SideUI/ApplyFormButton",
                                                     "GuildHomeUI/Content_GuildHome/SideUI/WelfareButton"};

  sandbox::GuildsFeature& Feature() { return Server().Get<sandbox::GuildsFeature>(); }

  // The player chairs a new guild with a few members and the applicants a new guild draws.
  sandbox::GuildsFeature::Guild& FoundOwn() {
    sandbox::GuildsFeature::Guild& guild = Feature().Found(Server().Player(), "珊瑚礁守护者", 3);
    guild.info.desc = "每晚八点一起打龙王，欢迎各位渔友加入！";
    int added = 0;
    for (sandbox::Account* bystander : Server().GetRoster().Bystanders()) {
      if (added == kExtraMembers) break;
      if (bystander->State<sandbox::GuildsFeature::Membership>().guild_id != 0) continue;
      if (std::ranges::find(guild.applicants, bystander->user_id) != guild.applicants.end()) continue;
      Feature().AddMember(guild, *bystander, sandbox::GuildsFeature::kMember);
      ++added;
    }
    return guild;
  }
  // The player is an ordinary member of the first guild the sandbox started with.
  sandbox::GuildsFeature::Guild& JoinSeeded() {
    sandbox::GuildsFeature::Guild& guild = Feature().Guilds().begin()->second;
    Feature().AddMember(guild, Server().Player(), sandbox::GuildsFeature::kMember);
    return guild;
  }
  sandbox::Account& Member(const sandbox::GuildsFeature::Guild& guild, size_t index) {
    sandbox::Account* member = Server().GetRoster().Find(guild.members.at(index));
    if (!member) throw Stuck("the guild has a member whom the roster lacks");
    return *member;
  }

  void OpenHome() {
    SignIn();
    Open("Union", enum_ui_type::GuildHomeUI);
    Pass(0.5);
  }
  void OpenHall() {
    Tap("GuildHomeUI/Content_GuildHome/MapUI/HallButton");
    AwaitScreen(enum_ui_type::GuildHallUI);
    Pass(0.5);
  }
  // Waits for the toast, reads it, and lets it go.
  std::string Toast() {
    AwaitShown("popupTipsUI(Clone)/TipsFont");
    std::string shown = Text("popupTipsUI(Clone)/TipsFont");
    Pass(kToastSeconds);
    return shown;
  }
  int Rows(std::string_view list) {
    int shown = 0;
    for (const Ref<Node>& child : Find(list).Children()) shown += child->ActiveSelf() ? 1 : 0;
    return shown;
  }
};

}  // namespace coral::test

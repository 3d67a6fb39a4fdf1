#include "social/guild_list_ui.h"

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "content/tables/global_tables.h"
#include "framework/core/ui_types/guild_setup_ui.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/player_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/own_guild_requests_hub.h"

namespace coral {
namespace {

constexpr int32_t kAnotherSet = 2;
constexpr int kBoxSeconds = 10;
constexpr const char* kList = "GuildListView";
constexpr const char* kPopup = "guildApplication";

}  // namespace

void GuildListUI::OnStart() {
  OnClick("ButtonCreate", &GuildListUI::OnCreateGuild, kLockSelfClick);
  OnClick("SearchButton", &GuildListUI::OnSearchGuild, kLockSelfClick);
  OnClick(
      "ButtonBatchChange", [] { GuildSearches().SendGuildRecommendList(kAnotherSet); }, kLockSelfClick);
  OnClick(
      "ButtonQuickEntry", [] { GuildSearches().SendGuildQuickJoin(); }, kLockSelfClick);
  OnClick(Format("{0}/CloseButton", kPopup), [this] { Hide(kPopup); });
  Listen(MsgType::CLIENT_GUILD_LIST_REFRESH, &GuildListUI::RefGuildListView);
  Listen(MsgType::CLIENT_GUILD_SEARCH_REFRESH, [this] {
    if (const auto& found = GuildSearches().GetShowGuildInfoData()) OnCheckGuild(*found);
  });
  Listen(MsgType::CLIENT_PLAYER_GUILDID, [] { OwnGuildRequests().OpenGuild(); });
  RefGuildListView();
}

void GuildListUI::RefGuildListView() {
  // A copy: the hub replaces its list while rows still hold their guild.
  const std::vector<GuildInfoData> guilds = GuildSearches().GetGuildInfoList();
  FillList(Child(kList), "guildListItem", guilds, [this](Panel& row, const GuildInfoData& guild) {
    row.OnClick(
        "", [this, guild] { OnCheckGuild(guild); }, kLockSelfClick);
    ShowBadge(row.Image("Badge"), guild.Icon);
    row.SetText("GuildName", guild.Name);
    row.SetText("PresidentName", "会长:" + guild.PresidentName);
    row.SetText("FontLevel", Format("LV:{0}", guild.Level));
    row.SetText("FontNumber", Format("{0}/{1}", guild.MemberCount, guild.MemberLimit));
    row.Show("Apply", guild_rules::CanApply(guild));
    row.Show("Applied", guild.JoinFlag == 1);
    if (guild_rules::CanApply(guild))
      row.OnClick(
          "Apply", [this, guild] { OnApply(guild); }, kLockSelfClick);
  });
}

void GuildListUI::OnSearchGuild() {
  const guild_rules::TypedId typed = guild_rules::ParseGuildId(InputField("InputGuildId").Text());
  switch (typed.input) {
    case guild_rules::IdInput::kNotDigits:
      return Toast(kNotDigits);
    case guild_rules::IdInput::kEmpty:
      return Toast(kEmptyId);
    case guild_rules::IdInput::kId:
      return GuildSearches().SendGuildSearch(typed.id);
  }
}

void GuildListUI::OnCreateGuild() {
  const TGlobal& global = HallGlobal();
  if (!guild_rules::CanFound(Player().Level, Player().VIPLevel, global.GuildCreateUserLevelLimit,
                             global.GuildCreateVipLevelLimit)) {
    return Toast(Format("创建公会至少需要玩家等级大于等于{0}级且贵族等级大于等于{1}级",
                        global.GuildCreateUserLevelLimit, global.GuildCreateVipLevelLimit));
  }
  UI().OpenUI(EnumUIType::GuildSetupUI);
}

void GuildListUI::OnCheckGuild(const GuildInfoData& guild) {
  Panel& popup = ChildComponent<Panel>(kPopup);
  Show(kPopup, true);
  popup.SetText("GuildName", guild.Name);
  popup.Show("AutoJoin", guild.AllowAutoJoin == 1);
  popup.Show("ButtonApply", guild_rules::CanApply(guild));
  if (guild_rules::CanApply(guild)) {
    popup.OnClick(
        "ButtonApply",
        [this, guild] {
          OnApply(guild);
          Hide(kPopup);
        },
        kLockSelfClick);
  }
  ShowBadge(popup.Image("Badge"), guild.Icon);
  popup.SetText("FontLevel", Format("LV:{0}", guild.Level));
  popup.SetText("FontGuildId", guild.Id);
  popup.SetText("FontNumber", Format("{0}/{1}", guild.MemberCount, guild.MemberLimit));
  popup.SetText("PresidentName", guild.PresidentName);
  popup.SetText("FontLimtiUserLevel", Format("等级：{0}", guild.UserLimitLevel));
  popup.SetText("FontLimtiUserVIP", Format("VIP：{0}", guild.VIPLimitLevel));
  popup.SetText("FontDeclaration", guild_rules::DeclarationText(guild.Desc));
}

void GuildListUI::OnApply(const GuildInfoData& guild) {
  if (Player().GuildId != 0) return OwnGuildRequests().OpenGuild();
  UI().OpenMessageBoxUI({.Content = guild_rules::JoinQuestion(guild.Name),
                         .CountTime = kBoxSeconds,
                         .MessageType = EnumMessageBoxType::OK_CANCEL,
                         .btnOK = [id = guild.Id] { GuildSearches().SendJoinGuild(id); }});
}

}  // namespace coral

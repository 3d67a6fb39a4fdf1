/*
 * Shows the guilds the hub holds and lets the player search, apply, join quickly or found one.
 * Requests go out through the hubs and come back as messages: a new list redraws the rows, a
 * search result opens the popup, and news of the player's guild id passes control to OpenGuild. A
 * tap on a row opens the same popup as a search. Both the row's and the popup's apply buttons end
 * in OnApply, which asks before anything is sent.
 */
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

// Sent by the batch-change button as the argument of the recommendation request.
constexpr int32_t kAnotherSet = 2;
constexpr int kGuildListBoxSeconds = 10;
constexpr const char* kGuildList = "GuildListView";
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
  Listen(msg_type::CLIENT_GUILD_LIST_REFRESH, &GuildListUI::RefGuildListView);
  Listen(msg_type::CLIENT_GUILD_SEARCH_REFRESH, [this] {
    // The message carries no guild to the handler, so the result is read from the hub; without one
    // the popup is not opened.
    if (const auto& found = GuildSearches().GetShowGuildInfoData()) OnCheckGuild(*found);
  });
  Listen(msg_type::CLIENT_PLAYER_GUILDID, [] { OwnGuildRequests().OpenGuild(); });
  // Draws the list the hub already has; later ones arrive through CLIENT_GUILD_LIST_REFRESH.
  RefGuildListView();
}

void GuildListUI::RefGuildListView() {
  // A copy: the hub replaces its list while rows still hold their guild.
  const std::vector<GuildInfoData> guilds = GuildSearches().GetGuildInfoList();
  FillList(Child(kGuildList), "guildListItem", guilds, [this](Panel& row, const GuildInfoData& guild) {
    // The handler takes its own copy of the guild, because the local vector is gone by the time of
    // a tap.
    row.OnClick(
        "", [this, guild] { OnCheckGuild(guild); }, kLockSelfClick);
    ShowBadge(row.Image("Badge"), guild.icon);
    row.SetText("GuildName", guild.name);
    row.SetText("PresidentName", "会长:" + guild.president_name);
    row.SetText("FontLevel", Format("LV:{0}", guild.level));
    row.SetText("FontNumber", Format("{0}/{1}", guild.member_count, guild.member_limit));
    // The two marks are decided separately: "Applied" follows join_flag alone, while "Apply"
    // follows the shared rule, which also decides whether the button gets a handler.
    row.Show("Apply", guild_rules::CanApply(guild));
    row.Show("Applied", guild.join_flag == 1);
    if (guild_rules::CanApply(guild))
      row.OnClick(
          "Apply", [this, guild] { OnApply(guild); }, kLockSelfClick);
  });
}

void GuildListUI::OnSearchGuild() {
  // The parser sorts the typed text into three cases, and typed.id is used in the Id case alone.
  // The other two end in a toast without a request.
  const guild_rules::TypedId typed = guild_rules::ParseGuildId(InputField("InputGuildId").Text());
  switch (typed.input) {
    case guild_rules::IdInput::NotDigits:
      return Toast(kNotDigits);
    case guild_rules::IdInput::Empty:
      return Toast(kEmptyId);
    case guild_rules::IdInput::Id:
      return GuildSearches().SendGuildSearch(typed.id);
  }
}

void GuildListUI::OnCreateGuild() {
  const TGlobal& global = HallGlobal();
  // The player's level and VIP level are checked against the table's limits before the setup
  // opens. With limits of 10 and 2 the toast names 10级 and 2级, so it follows the table without a
  // change here.
  if (!guild_rules::CanFound(Player().level, Player().vip_level, global.GuildCreateUserLevelLimit,
                             global.GuildCreateVipLevelLimit)) {
    return Toast(Format("创建公会至少需要玩家等级大于等于{0}级且贵族等级大于等于{1}级",
                        global.GuildCreateUserLevelLimit, global.GuildCreateVipLevelLimit));
  }
  UI().OpenUI(enum_ui_type::GuildSetupUI);
}

// Fills the one popup for whichever guild was tapped or found. Each text and mark is set on each
// call, so nothing of the guild shown before remains.
void GuildListUI::OnCheckGuild(const GuildInfoData& guild) {
  Panel& popup = ChildComponent<Panel>(kPopup);
  Show(kPopup, true);
  popup.SetText("GuildName", guild.name);
  popup.Show("AutoJoin", guild.allow_auto_join == 1);
  popup.Show("ButtonApply", guild_rules::CanApply(guild));
  if (guild_rules::CanApply(guild)) {
    popup.OnClick(
        "ButtonApply",
        [this, guild] {
          // OnApply only opens the question or the player's own guild, so the popup hides at once
          // and doesn't wait for the player's answer.
          OnApply(guild);
          Hide(kPopup);
        },
        kLockSelfClick);
  }
  ShowBadge(popup.Image("Badge"), guild.icon);
  popup.SetText("FontLevel", Format("LV:{0}", guild.level));
  popup.SetText("FontGuildId", guild.id);
  popup.SetText("FontNumber", Format("{0}/{1}", guild.member_count, guild.member_limit));
  popup.SetText("PresidentName", guild.president_name);
  popup.SetText("FontLimtiUserLevel", Format("等级：{0}", guild.user_limit_level));
  popup.SetText("FontLimtiUserVIP", Format("VIP：{0}", guild.vip_limit_level));
  popup.SetText("FontDeclaration", guild_rules::DeclarationText(guild.desc));
}

void GuildListUI::OnApply(const GuildInfoData& guild) {
  // The player may have got into a guild while this list was open; then that guild is opened and
  // no application is sent.
  if (Player().guild_id != 0) return OwnGuildRequests().OpenGuild();
  // The request leaves only on OK. The button keeps just the id, which is all SendJoinGuild needs.
  UI().OpenMessageBoxUI({.content = guild_rules::JoinQuestion(guild.name),
                         .count_time = kGuildListBoxSeconds,
                         .message_type = EnumMessageBoxType::OkCancel,
                         .btn_ok = [id = guild.id] { GuildSearches().SendJoinGuild(id); }});
}

}  // namespace coral

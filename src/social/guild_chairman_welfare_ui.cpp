/*
 * Asks for the chairman's welfare when the screen opens and draws the figures once the answer
 * arrives. Drawing and fetching both read the hub's current record, so the screen keeps no copy
 * that could fall behind it.
 */
#include "social/guild_chairman_welfare_ui.h"

#include "account/events/guild_events.h"
#include "framework/core/ui_types/guild_chairman_welfare_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guild_benefits_hub.h"
#include "net/protocol/platform/guild_benefits.h"
#include "social/guild_packet_rules.h"

namespace coral {
namespace {

constexpr const char* kGet = "Content_HonBaoMain/ButtonGet";

}  // namespace

void GuildChairmanWelfareUI::OnStart() {
  OnClick("Content_HonBaoMain/ButtonHelp/Bg", [] { UI().OpenUI(enum_ui_type::GuildChairmanWelfareHelpUI); });
  OnClick(kGet, &GuildChairmanWelfareUI::OnFetch);
  // Listening comes before the request at the end, so the answer finds its handler in place.
  Listen(msg_type::CLIENT_GUILD_QUERYWELFARE_ACK, &GuildChairmanWelfareUI::Redraw);
  GuildBenefits().SendGuildQueryWelfareReq();
}

void GuildChairmanWelfareUI::Redraw() {
  const auto welfare = GuildBenefits().GetGuildWelfareInfo();
  if (!welfare) return;
  SetText("Content_HonBaoMain/Content/Limit/LimitNumber/Font", welfare->contribute);
  SetText("Content_HonBaoMain/Content/Bonus/LimitNumber/Font", welfare->welfare);
  const bool fetched = guild_packet_rules::WelfareFetched(welfare->is_fetched);
  Button(kGet).SetInteractable(!fetched);
  SetText(Format("{0}/Text", kGet), fetched ? "已领取" : "领取");
}

// The greyed button still reports its click.
void GuildChairmanWelfareUI::OnFetch() {
  const auto welfare = GuildBenefits().GetGuildWelfareInfo();
  // With is_fetched 0 and welfare 0 the button reads "领取" and stays enabled, yet a tap sends
  // nothing.
  if (!welfare || !guild_packet_rules::CanFetchWelfare(welfare->is_fetched, welfare->welfare)) return;
  // The button is left as it is here; it changes only when a CLIENT_GUILD_QUERYWELFARE_ACK brings
  // a redraw.
  GuildBenefits().SendGuildFetchWelfareReq();
}

}  // namespace coral

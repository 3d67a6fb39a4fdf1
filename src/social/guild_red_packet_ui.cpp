/*
 * Runs the red packets' main screen, the grab and the ranking, each of which sends its requests
 * through the benefits hub and waits for a message. The main screen turns one answer into the
 * pool's figures, the progress bar and the permission to grab. The grab screen moves from a tap to
 * a request, an opening animation and one showing of the result. The ranking numbers the hub's
 * members in the order given and finds the player among them.
 */
#include "social/guild_red_packet_ui.h"

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "base/format.h"
#include "content/tables/global_tables.h"
#include "framework/core/ui_types/guild_red_packet_ui.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guild_benefits_hub.h"
#include "social/guild_packet_rules.h"
#include "social/rank_rules.h"

namespace coral {
namespace {

constexpr const char* kMain = "Content_HonBaoMain";
constexpr const char* kBar = "Content_HonBaoMain/Content/BonusFish/ProgressBar/Bar";
constexpr const char* kGrabButton = "Content_HonBaoMain/ButtonHonBao";
constexpr const char* kIconTemplate = "HonBaoIcon";
// Height of the icons over the bar, in the bar's local units.
constexpr float kIconsAboveBar = 55;
constexpr const char* kRankList = "Content_HonBaoRank/Content/ScrollView/content";

}  // namespace

void GuildRedPacketMainUI::OnStart() {
  OnClick(Format("{0}/CloseHelp/Bg", kMain), [] { UI().OpenUI(enum_ui_type::GuildRedPacketHelpUI); });
  OnClick(Format("{0}/ButtonRanking", kMain), [] { UI().OpenUI(enum_ui_type::GuildRedPacketRankUI); });
  OnClick(kGrabButton, [this] {
    // The flag is false until the first answer arrives, and it is checked here as well because a
    // greyed button still reports its click.
    if (could_grab_) UI().OpenUI(enum_ui_type::GuildRedPacketGrabUI);
  });
  Listen(msg_type::CLIENT_GUILD_QUERYREDPACKET_ACK, &GuildRedPacketMainUI::OnInfo);
  GuildBenefits().SendGuildQueryRedPacketInfo();
}

void GuildRedPacketMainUI::OnInfo(const Message& message) {
  const auto info = message.content.AsShared<const kxproto::CLPFGuildQueryRedPacketInfoAck>();
  // An answer without content leaves the screen as it was.
  if (!info) return;
  const TGlobal& global = HallGlobal();
  // A negative table figure counts as 0, so no icons are made.
  const int32_t grabs = std::max(global.GuildRedpacketMaxGrabCount, 0);
  // The icons are made once and only recoloured by later answers; making them each time would pile
  // new ones on the old.
  if (icons_.empty()) MakeIcons(grabs);
  const guild_packet_rules::Progress progress =
      guild_packet_rules::ProgressOf(info->donate_num, grabs, global.GuildRedpacketGrabNeedFishCount);
  for (int32_t i = 0; i < static_cast<int32_t>(icons_.size()); ++i) {
    const auto& icon = icons_.at(static_cast<size_t>(i));
    // With 2 unlocked, icons 0 and 1 are lit and the rest greyed. A reference that no longer holds
    // a node is skipped.
    if (icon) Button(*icon).SetInteractable(i < progress.unlocked);
  }
  Image(kBar).SetFillAmount(progress.fill);
  SetText(Format("{0}/Content/BonusFish/ProgressBar/Font", kMain), ProgressText(progress.shown, progress.full));
  SetText(Format("{0}/Content/BonusFish/Figure/Font", kMain),
          guild_packet_rules::PoolLeft(info->today_pool, info->past_pool, info->today_give_out));
  SetText(Format("{0}/Content/Data/Jackpot/Font", kMain), Format("已派发金额：{0}", info->today_give_out));
  SetText(Format("{0}/Content/Data/Yesterday/Font", kMain), Format("昨日剩余：{0}", info->past_pool));
  SetText(
      Format("{0}/Content/Data/Distribution/Font", kMain),
      Format("今日派发个数：{0}", guild_packet_rules::PacketsGiven(info->total_packet_count, info->left_packet_count)));
  SetText(Format("{0}/Font", kGrabButton), Format("抢红包({0})", info->left_grab_count));
  could_grab_ = guild_packet_rules::CanGrab(info->left_grab_count);
  Button(kGrabButton).SetInteractable(could_grab_);
}

// One icon at the end of each step of the bar, whose pivot is its middle.
void GuildRedPacketMainUI::MakeIcons(int32_t count) {
  Node& bar = Child(kBar);
  const auto icon = Child(kMain).Prefab(kIconTemplate);
  const float width = bar.Size().x;
  for (int32_t i = 1; i <= count; ++i) {
    Node& made = icon->Instantiate(&bar);
    // For a width of 500 and 5 icons the x positions are -150, -50, 50, 150 and 250, so the last
    // stands at the bar's right end. A count of 0 never reaches this division.
    made.SetLocalPosition(
        Vec3(width * static_cast<float>(i) / static_cast<float>(count) - width * 0.5f, kIconsAboveBar, 0));
    made.SetLocalScale(1);
    made.SetActive(true);
    icons_.emplace_back(made);
  }
}

void GuildRedPacketGrabUI::OnStart() {
  OnClick("Content_VieHonBao", [this] {
    if (waiting_ || grabbed_) return;
    // Set before sending, so a second tap can't send another request while the first is on its
    // way.
    waiting_ = true;
    GuildBenefits().SendGuildActRedPacketReq();
  });
  Listen(msg_type::CLIENT_GUILD_ACTREDPACKET_ACK, &GuildRedPacketGrabUI::OnGrabbed);
  // A refused grab, or one lost with the connection, leaves the packet to be tapped again.
  Listen(msg_type::NET_GUILD_ACTREDPACKET_ACK, [this] { waiting_ = false; });
}

void GuildRedPacketGrabUI::OnGrabbed() {
  // From here on the packet takes no tap, even when waiting_ is cleared, and closing the screen
  // shows the result.
  grabbed_ = true;
  Clips("Skeleton").Play("open", false);
  // The result waits for kOpenSeconds while the animation plays, and is shown before the screen
  // closes.
  Invoke(static_cast<float>(kOpenSeconds), [this] {
    ShowResult();
    CloseUI();
  });
}

// Closed while it opens, the packet still shows what it held.
void GuildRedPacketGrabUI::OnRelease() {
  if (grabbed_) ShowResult();
}

void GuildRedPacketGrabUI::ShowResult() {
  // The exchange sets the flag and returns its former value, so the result appears once even when
  // both the timer and OnRelease ask for it.
  if (std::exchange(shown_, true)) return;
  GuildBenefits().ShowCurGrabResult();
}

void GuildRedPacketRankUI::OnStart() {
  Listen(msg_type::CLIENT_GUILD_PACKETRANK_REFRESH, &GuildRedPacketRankUI::OnRank);
  // The list learns its cell type before the request goes out, ready for the rows OnRank hands it.
  ChildComponent<DynamicInfinityList>(kRankList).InitList<GuildRedPacketRankItem>();
  GuildBenefits().SendGuildQueryRedPacketRankReq();
}

void GuildRedPacketRankUI::OnRank() {
  std::vector<GuildRankData> rows;
  if (const auto ranked = GuildBenefits().GetGuildRedPacketRankInfo()) {
    // The size before adding is the rank, so ranks run from 0 in the hub's order.
    for (const auto& member : *ranked) rows.push_back({static_cast<int32_t>(rows.size()), member});
  }
  std::vector<int32_t> ids;
  // The ids keep the order of the rows, so a place found among them also points into rows.
  for (const GuildRankData& row : rows) ids.push_back(row.data.user_id);
  const int32_t place = guild_packet_rules::PlaceOf(ids, Player().user_id);
  SetText("Content_HonBaoRank/Content/MyData/MyRank", Format("我的排名：{0}", place));
  // Place 2 reads rows[1]. Place 0 means not ranked and gives a bonus of 0 without touching rows,
  // which may be empty.
  SetText(
      "Content_HonBaoRank/Content/MyData/MyBonus",
      Format("我的奖金：{0}", place > 0 ? rows[static_cast<size_t>(place - 1)].data.total_grab_result : int64_t{0}));
  // Comes last because it moves the rows away, and the bonus above still reads them.
  ChildComponent<DynamicInfinityList>(kRankList).SetDataProvider<GuildRedPacketRankItem>(std::move(rows));
}

void GuildRedPacketRankItem::Draw(const GuildRankData& row) {
  // Ranks are stored from 0 but judged and shown from 1, so rank 0 is asked about as place 1.
  const std::optional<int> medal = rank_rules::MedalOf(row.rank + 1);
  // Medal and number exclude each other, and both are set on each draw so that a cell drawn again
  // keeps nothing of its former row.
  Show("imgRank", medal.has_value());
  Show("txtRank", !medal);
  // The medal is used as an index into kRankFlag, so it must stay within 0 to 2.
  if (medal) Image("imgRank").SetPicture(kRankFlag[*medal]);
  SetText("txtRank", row.rank + 1);
  ShowHead(Image("imgHead"), row.data.head);
  SetText("txtName", row.data.nickname);
  SetText("txtGrabCount", row.data.grab_count);
  SetText("txtTotalGrab", row.data.total_grab_result);
}

}  // namespace coral

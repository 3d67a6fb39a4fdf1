/*
 * Runs the lobby: it opens a screen or starts a game for each button and shows a red dot where
 * something waits. Buttons and dots are found by tag at the start and kept by name, so the
 * template can leave some out. Data flows one way: ReqGameData sends the queries, the hubs keep
 * the answers and raise CLIENT_ events, and each event runs a check that reads the hubs and the
 * player afresh and sets its dot through ShowDot. The checks keep nothing themselves, so they can
 * run again at any time and in any order.
 */
#include "hall/screens/main_ui.h"

#include <algorithm>

#include "account/events/guild_events.h"
#include "account/events/mail_events.h"
#include "account/events/shop_events.h"
#include "account/events/site_events.h"
#include "account/events/task_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "content/assets/audio_manager.h"
#include "content/assets/script_host.h"
#include "content/tables/global_tables.h"
#include "content/tables/shop_tables.h"
#include "engine/task.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/agency_ui.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/core/ui_types/daily_charge_ui.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/forge_ui.h"
#include "framework/core/ui_types/give_gifts_ui.h"
#include "framework/core/ui_types/invest_ui.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/mail_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/month_card_ui.h"
#include "framework/core/ui_types/phone_bind_ui.h"
#include "framework/core/ui_types/prize_record_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/use_exchange_card_ui.h"
#include "framework/core/ui_types/vault_register_ui.h"
#include "framework/core/ui_types/vault_ui.h"
#include "framework/core/ui_types/vip_lottery.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/core/ui_types/welfare_pig_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/player_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/entry/room_entry.h"
#include "hall/hub/account_hub.h"
#include "hall/hub/achievement_hub.h"
#include "hall/hub/announcement_hub.h"
#include "hall/hub/claim_hub.h"
#include "hall/hub/daily_charge_hub.h"
#include "hall/hub/exchange_card_hub.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guide_hub.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
#include "hall/hub/lobby_hub.h"
#include "hall/hub/lucky_number_hub.h"
#include "hall/hub/relief_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/hub/vip_wheel_hub.h"
#include "hall/hub/welfare_pig_hub.h"
#include "hall/screens/lobby_rules.h"
#include "hall/screens/player_info_ctrl.h"
#include "room/model/fishing_main_module.h"

namespace coral {
namespace {

constexpr std::string_view kButtonTag = "mainBtn";
constexpr std::string_view kRedDotTag = "mainRedDot";
// The length of the prefix cut from a dot's name: "RedDot_Mail" is kept under "Mail", the key its
// check passes to ShowDot.
constexpr size_t kRedDotPrefix = 7;  // "RedDot_"
constexpr float kSlideSeconds = 0.5f;
constexpr float kTopSlide = 180;
constexpr float kDownSlide = 300;
// The row of the server control table from which ShowUnion reads the guild's switch.
constexpr int kGuildSwitchRow = 14;

GamePlayer& Me() { return *Controller().player; }

constexpr std::string_view kNotOpen = "暂未开放";

// Opens the screen unless the global table switches its feature off.
void OpenUnlessOff(int32_t feature_switch, UIType type) {
  if (!lobby_rules::FeatureOpen(feature_switch)) return Toast(kNotOpen);
  UI().OpenUI(type);
}

void PlayClassics() {
  // Asked before joining, so for a player who may not play no join is started.
  if (!room_entry::MayPlay(Me())) return;
  room_entry::JoinFishing([] {
    RunHallScript("DestoryInnerGame()");
    UI().SwitchScreen(enum_ui_type::FishingSelectUI);
  });
}

void EnterArena(MainUI& lobby) {
  if (!lobby_rules::FeatureOpen(HallGlobal().ArenaSwitch)) return Toast(kNotOpen);
  // Holds a Ref and tests it, because the lobby may be gone by the time the join is answered. The
  // arena opens in either case; only the slide is skipped.
  room_entry::JoinFishing([self = Ref<MainUI>(&lobby)] {
    if (self) self->PlayAnimation(false);
    UI().OpenUI(enum_ui_type::ArenaUI);
  });
}

// The lucky number has a draw or a reward waiting.
bool LuckyNumberDue() {
  const LuckyNumberHub& lucky = LuckyNumbers();
  // The order matters: the first test stops the other two from running before the lucky number's
  // data has come.
  return lucky.GetShakeNumberInfo() && lucky.CheckShakeNumberInfo() && lucky.CheckShakeNumberRedDot();
}

// Both investments answered, and either has a reward to fetch.
bool InvestmentDue() {
  const InvestGunHub& gun = InvestGuns();
  const InvestCostHub& cost = InvestCosts();
  // A reward due in one investment does not show until the other has been answered too; that
  // answer's event runs the check again.
  return gun.GetInvestGunInfo() && cost.GetInvestCostInfo() &&
         (gun.CheckInvestGunRedDot() || cost.CheckInvestCostRedDot());
}

// The count of the player's cards is asked for as the screen opens.
void OpenExchangeCards() {
  UI().OpenUI(enum_ui_type::UseExchangeCardUI);
  ExchangeCards().SendCdkeyNumQueryReq();
}

}  // namespace

// The order of the steps matters. The buttons and dots are gathered first, because the checks and
// ShowUnion look them up. The bars' resting places are read before the first slide moves them. The
// listeners are in place before ReqGameData sends its queries, so that no answer is missed. What
// is asked for last depends on whether the player still has a game running.
void MainUI::OnStart() {
  for (const Ref<Node>& button : GetNode().FindTagged(kButtonTag)) {
    // Names are the keys of the routes, so two buttons of one name are an error in the template
    // and stop the screen at once.
    if (!btn_dic_.emplace(button->Name(), button).second)
      throw std::runtime_error("two lobby buttons " + button->Name());
    OnClick(*button, &MainUI::OnMainBtnClick, kLockSelfClick);
  }
  for (const Ref<Node>& dot : GetNode().FindTagged(kRedDotTag)) {
    // substr throws when it starts past the end, so the prefix is capped at the name's length; a
    // name shorter than 7 characters gives an empty key.
    const std::string key = dot->Name().substr(std::min(kRedDotPrefix, dot->Name().size()));
    if (!red_dot_dic_.emplace(key, dot).second) throw std::runtime_error("two lobby red dots " + key);
    // Each dot starts hidden and appears only when its check finds a reason, whatever the template
    // shows.
    dot->SetActive(false);
  }
  ChildComponent<PlayerInfoCtrl>("Details");
  lobby::ForgetVaultPassword();
  // Read while the bars still stand where the template puts them. PlayAnimation measures from
  // these two values, so reading them after a slide had begun would shift the bars for good.
  top_rest_ = Child("TopUI").LocalPosition();
  down_rest_ = Child("DownUI").LocalPosition();
  PlayAnimation(true);

  Listen(msg_type::CLIENT_ARENA_OPENING, [this] { PlayAnimation(false); });
  Listen(msg_type::CLIENT_ARENA_CLOSED, [this] { PlayAnimation(true); });
  Listen(msg_type::CLIENT_REDDOT_MAIL_REFRESH, &MainUI::OnCheckMailRedDot);
  Listen(msg_type::CLIENT_MONTHCARD_REFRESH, &MainUI::OnCheckMonthCardRedDot);
  Listen(msg_type::CLIENT_PLAYER_GUILDID, &MainUI::OnCheckGuildRedDot);
  Listen(msg_type::CLIENT_GUILD_EXIT_ACK, &MainUI::OnCheckGuildRedDot);
  Listen(msg_type::CLIENT_RANK_REWARD_FETCH_ACK, &MainUI::OnCheckRankRedDot);
  // One dot stands for the tasks, the achievements, the sign-in, the relief and the lucky number,
  // so news of any of them runs the same check over all of them.
  for (std::string_view name :
       {msg_type::CLIENT_TASK_ACHIEVE_QUERY_ACK, msg_type::CLIENT_TASK_QUERY_ACK, msg_type::CLIENT_SIGN_QUERY_ACK,
        msg_type::CLIENT_SHAKENUMBER_QUERY_ACK, msg_type::CLIENT_TASK_REFRESH, msg_type::CLIENT_TASK_ACHIEVE_REFRESH,
        msg_type::CLIENT_SIGNED_SHOW, msg_type::CLIENT_RELIEF_REFRESH, msg_type::CLIENT_SHAKENUMBER_REFRESH}) {
    Listen(name, &MainUI::OnCheckWelfareRedDot);
  }
  Listen(msg_type::CLIENT_PLAYER_VIPLOTTERY_QUERY, &MainUI::OnCheckVipLotteryRedDot);
  // The hub raises this before it asks for the counts again, so after an accepted turn the dot
  // settles with the query event that follows.
  Listen(msg_type::CLIENT_PLAYER_VIPLOTTERY_ACK, &MainUI::OnCheckVipLotteryRedDot);
  Listen<ForgeRedDot>(&MainUI::OnCheckForgeRedDot);
  Listen<VipLevelChanged>(&MainUI::OnCheckVipRedDot);
  Listen(msg_type::CLIENT_FIRSTCHARGE_REFRESH, &MainUI::OnCheckFirstChargeRedDot);
  // The first package and the daily ones share one button and one dot, and so one check.
  Listen(msg_type::CLIENT_DAILYCHARGE_REFRESH, &MainUI::OnCheckFirstChargeRedDot);
  Listen(msg_type::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH, &MainUI::OnCheckAnnouncementRedDot);
  Listen(msg_type::CLIENT_WELFAREPIG_QUERY_ACK, &MainUI::OnCheckWelfarePigRedDot);
  for (std::string_view name : {msg_type::CLIENT_INVEST_GUN_QUERY_ACK, msg_type::CLIENT_INVEST_COST_QUERY_ACK,
                                msg_type::CLIENT_INVEST_GUN_BUY_NTF, msg_type::CLIENT_INVEST_GUN_FETCH_ACK,
                                msg_type::CLIENT_INVEST_COST_BUY_NTF, msg_type::CLIENT_INVEST_COST_FETCH_ACK}) {
    Listen(name, &MainUI::OnCheckInvestRedDot);
  }
  Listen(msg_type::CLIENT_GUIDE_QUERY_ACK, &MainUI::OnCheckGuide);

  // Sent only now that the listeners above are registered.
  ReqGameData();
  // Music that is already playing goes on instead of starting again from the beginning.
  if (!Audio().IsPlayMusic("main")) PlayMusic("main");
  const TGlobal& global = HallGlobal();
  Sys().businessman_game_switch = global.BusinessmanGameSwitch;
  Sys().run_mode = global.RunMode;
  ShowUnion();
  // With a game still running only that game is asked after. The announcement, the binding state
  // and the guide are left alone, and first_enter_hall stays as it was, so they are still due when
  // the lobby next starts without one.
  if (Me().running_game_server) {
    Net().SendLastGameQueryReq();
  } else {
    // The mark is kept in Sys and not in this screen, so coming back to the lobby does not show
    // the announcement again.
    if (Sys().first_enter_hall == 0) {
      Sys().first_enter_hall = 1;
      Announcements().SendAnnouncement();
      Accounts().SendAccountBindStateReq();
    }
    // The finished guide steps decide whether a newcomer is handed the first package and walked through the guide.
    // The hub forgets them when another player signs in, so that one who signs in later in the same run, an account
    // just registered say, is asked for as well.
    if (!Guides().GetFinishedGuideFlags()) Guides().SendGuideDataQueryReq();
  }
  if (Sys().hall_style == 0) RunHallScript("SetInnerGame()");
}

void MainUI::OnUpdate(float) {}

// Sends the queries whose answers come back as events, then runs the checks that can already say
// something from the player's record and the tables. The dots of the welfare, the wheel, the pig
// and the investments are not checked here; they wait for their answers. The package dot is
// checked now and again when the daily purchases are refreshed.
void MainUI::ReqGameData() {
  Tasks().SendTaskQueryReq();
  Achievements().SendTaskAchieveQueryReq();
  SignIns().SendQuerySign();
  LuckyNumbers().SendShakeNumberQueryInfoReq();
  VipWheels().ReqQueryVipLottery();
  DailyCharges().SendDailyChargeQuery();
  Announcements().CheckAnnouncement();
  WelfarePigs().SendWelfarePigQueryReq();
  InvestGuns().SendInvestGunQueryInfoReq();
  InvestCosts().SendInvestCostQueryInfoReq();
  // The forge's red dot comes back as an event.
  if (auto* fishing = Modules().Get<FishingMainModule>()) fishing->CheckGunForgeCondition();
  OnCheckMailRedDot();
  OnCheckMonthCardRedDot();
  OnCheckGuildRedDot();
  OnCheckRankRedDot();
  OnCheckFirstChargeRedDot();
}

void MainUI::ShowUnion() {
  const auto found = btn_dic_.find("Union");
  // A template without the guild's button has nothing to show or hide.
  if (found == btn_dic_.end()) return;
  const auto control = TServerControlHelper::GetRow(kGuildSwitchRow);
  // Without the row the switch counts as 0, which shows the button to everyone.
  const int guild_switch = control ? control->GuildSwitch : 0;
  found->second->SetActive(lobby_rules::GuildButtonShown(guild_switch, Me().vip_level, HallGlobal().GuildVIPLimit));
}

// Slides the top and bottom bars in when opening and out of the screen when closing. The targets
// come from the resting places and not from where the bars are now, so repeated slides do not
// drift. With the top bar resting at y 100 its far place is 280; a bottom bar resting at 100 goes
// to -200.
void MainUI::PlayAnimation(bool is_open) {
  // Stops a slide still under way, which would otherwise go on moving the same bars against the
  // new one.
  slide_.Kill();
  Node& top = Child("TopUI");
  Node& down = Child("DownUI");
  const Vec3 top_away = top_rest_ + Vec3(0, kTopSlide, 0);
  const Vec3 down_away = down_rest_ - Vec3(0, kDownSlide, 0);
  if (is_open) {
    Show("gameItem");
    // Opening starts from the far places wherever the bars are. Closing sets no start, so it
    // carries on from the current position without a jump, even halfway through an opening.
    top.SetLocalPosition(top_away);
    down.SetLocalPosition(down_away);
  }
  slide_ =
      Sequence()
          .Join(Animate(top).MoveLocalY(is_open ? top_rest_.y : top_away.y, kSlideSeconds).SetEase(Ease::Linear))
          .Join(Animate(down).MoveLocalY(is_open ? down_rest_.y : down_away.y, kSlideSeconds).SetEase(Ease::Linear))
          .Play();
}

// Looks the button's name up in a fixed table and runs its route. The routes capture nothing, so
// they can be plain function pointers in a constexpr table; one that needs the lobby takes it as
// its argument. A new button needs the mainBtn tag in the template as well as a line here, since
// OnStart gives the handler to tagged nodes only.
void MainUI::OnMainBtnClick(Node& button) {
  using namespace enum_ui_type;
  using Lobby = coral::MainUI;
  // A button's route, one line a button; a button of another name does nothing.
  static constexpr std::pair<std::string_view, void (*)(Lobby&)> kRoutes[] = {
      {"btnQuickPlay", [](Lobby&) { room_entry::QuickEntrance(); }},
      {"Classics", [](Lobby&) { PlayClassics(); }},
      {"Athletics", [](Lobby& lobby) { EnterArena(lobby); }},
      {"btnForge", [](Lobby&) { room_entry::JoinFishing([] { UI().OpenUI(ForgeUI); }); }},
      {"Unopen", [](Lobby&) { RunHallScript("OpenInnerGamePanel()"); }},
      {"btnRank", [](Lobby&) { OpenUnlessOff(HallGlobal().RankSwitch, RankUI); }},
      {"MainShopButton", [](Lobby&) { Toast(kNotOpen); }},
      {"btnMail", [](Lobby&) { UI().OpenUI(MailUI); }},
      {"btnWelfarePig", [](Lobby&) { UI().OpenUI(WelfarePigUI); }},
      {"btnFirstCharge",
       [](Lobby&) {
         UI().OpenUI(lobby_rules::OpensDailyPackages(Me().finish_first_recharge) ? DailyChargeUI : FirstChargeUI);
       }},
      {"btnInvestment", [](Lobby&) { UI().OpenUI(InvestUI); }},
      {"btnLuckyDraw", [](Lobby&) { UI().OpenUI(VIPLottery); }},
      {"btnVip", [](Lobby&) { UI().OpenUI(VIPPrivilegeUI); }},
      {"btnSetting", [](Lobby&) { UI().OpenUI(SettingUI); }},
      {"btnMonthCard", [](Lobby&) { UI().OpenUI(MonthCardUI); }},
      {"btnVault", [](Lobby&) { UI().OpenUI(lobby::HasVaultPassword() ? VaultUI : VaultRegisterUI); }},
      {"btnBindPhone", [](Lobby&) { UI().OpenUI(PhoneBindUI, {lobby_rules::PhoneBindPage(Me().phone)}); }},
      {"btnAgency", [](Lobby&) { UI().OpenUI(AgencyUI); }},
      {"btnWelfare", [](Lobby&) { UI().OpenUI(WelfareUI); }},
      {"btnGiveGifts", [](Lobby&) { UI().OpenUI(GiveGiftsUI); }},
      {"btnGoods", [](Lobby&) { UI().OpenUI(KnapsackUI); }},
      {"btnExchange", [](Lobby&) { OpenExchangeCards(); }},
      {"btnNotice", [](Lobby&) { Announcements().SendAnnouncement(); }},
      {"Union", [](Lobby&) { lobby::OpenGuild(); }},
      {"ReturnButton", [](Lobby&) { Controller().QuitScene("确定返回登录界面"); }},
      {"btnGameRecord", [](Lobby&) { UI().OpenUI(PrizeRecordUI); }},
  };
  const auto* route = std::ranges::find(kRoutes, button.Name(), [](const auto& row) { return row.first; });
  if (route != std::ranges::end(kRoutes)) route->second(*this);
}

// A key without a dot is passed over, so a check may run on a template that does not have its dot.
// A misspelt key is passed over just as quietly.
void MainUI::ShowDot(const std::string& key, bool shown) {
  if (const auto found = red_dot_dic_.find(key); found != red_dot_dic_.end()) found->second->SetActive(shown);
}

void MainUI::OnCheckMailRedDot() { ShowDot("Mail", lobby_rules::MailDot(Me().has_un_read_mail)); }

void MainUI::OnCheckMonthCardRedDot() {
  // The days are worked out at this moment. A card that runs out while the lobby stays open
  // changes the dot only at the next refresh.
  ShowDot("MonthCard", lobby_rules::MonthCardDot(lobby::MonthCardDays(), Me().month_card_has_fetched));
}

void MainUI::OnCheckGuildRedDot() { ShowDot("Guild", lobby_rules::GuildDot(Me().guild_id)); }

void MainUI::OnCheckRankRedDot() {
  ShowDot("Rank", lobby_rules::RankDot(Me().rank_reward_gold, Me().rank_reward_warhead));
}

void MainUI::OnCheckWelfareRedDot() {
  const TaskHub& tasks = Tasks();
  const AchievementHub& feats = Achievements();
  // Each hub's data is tested before its rewards are looked at, so a hub that has not been
  // answered adds nothing, and the dot can still show for the other.
  const bool rewards_due = (feats.GetTaskAchieveInfo() && !feats.CheckTaskAchieveRedDot().empty()) ||
                           (tasks.GetTaskInfo() && !tasks.CheckTaskRedDot().empty());
  ShowDot("Welfare", lobby_rules::WelfareDot({.rewards_due = rewards_due,
                                              .gold = Me().currency,
                                              .relief_below = HallGlobal().ReliefGoldConditionLimit,
                                              .relief_left = Reliefs().GetReliefLeftCount(),
                                              .sign_days = SignIns().GetSignDays(),
                                              .today_signed = SignIns().GetTodaySigned(),
                                              .lucky_number_due = LuckyNumberDue()}));
}

void MainUI::OnCheckVipLotteryRedDot() {
  ShowDot("VipLottery",
          lobby_rules::VipLotteryDot(VipWheels().GetLotteryTimeUsed(), VipWheels().GetLotteryTimeTotal()));
}

void MainUI::OnCheckForgeRedDot(const ForgeRedDot& event) { ShowDot("Forge", event.hall); }

// A new VIP level touches more than its own dot: the wheel's counts are asked for again, and the
// guild's button is judged anew because it may need a certain level.
void MainUI::OnCheckVipRedDot(const VipLevelChanged& event) {
  ShowDot("VIP", event.VIPLevelChange);
  VipWheels().ReqQueryVipLottery();
  ShowUnion();
}

void MainUI::OnCheckFirstChargeRedDot() {
  const bool first_done = Me().finish_first_recharge != 0;
  // The node may be absent from the template; the dot is still set below.
  if (const Ref<Node> brenlo = GetNode().FindDeep("brenlo")) {
    vorn_helper::PlayBrenloAnim(*brenlo, first_done ? "animation2" : "animation", true);
  }
  std::vector<int32_t> daily_ids;
  for (const auto& row : TRechargeDailyHelper::Rows()) daily_ids.push_back(row->Id);
  // Until the daily purchases are known they are passed on as unknown, and ChargeDot then counts
  // each package as not bought.
  ShowDot("Charge",
          lobby_rules::ChargeDot(Me().finish_first_recharge, daily_ids, DailyCharges().GetDailyChargeFinished()));
}

void MainUI::OnCheckAnnouncementRedDot() { ShowDot("Notice", Announcements().has_new_announcement); }

void MainUI::OnCheckWelfarePigRedDot() {
  const auto& pig = WelfarePigs().GetWelfarePigInfo();
  // Without a pig the zeros only fill the places, since the first argument already keeps the dot
  // off. The time left is in milliseconds, but the rule only compares it with 0, so the unit does
  // not matter.
  ShowDot("WelfarePig", lobby_rules::WelfarePigDot(pig.has_value(), WelfarePigs().GetWelfarePigLeftTime(),
                                                   pig ? pig->is_broken : 0, pig ? pig->welfare : 0));
}

void MainUI::OnCheckInvestRedDot() { ShowDot("Investment", InvestmentDue()); }

// Runs when the finished guide steps have been answered. A player who already has the first
// package goes on to the guide's check; for any other the package is asked for, and the guide is
// not checked from here.
void MainUI::OnCheckGuide() {
  if (Me().fetched_first_package != 0) {
    lobby::CheckFishingGuide(1);
  } else {
    Claims().SendFirstPackageFetchReq();
  }
}

}  // namespace coral

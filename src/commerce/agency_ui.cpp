/*
 * Runs the agent's screen by sending requests through the agent hub and redrawing when the
 * matching acknowledgement arrives. The handlers take no data from the message but read it from
 * the hub. A tap on a row reaches the screen through a callback, and the screen then points its
 * one fold-out at that account. Screen and fold-out each keep their own flag for an awaited
 * answer, which holds back page turns in the one and further loading in the other.
 */
#include "commerce/agency_ui.h"

#include "account/events/account_events.h"
#include "commerce/agency_rules.h"
#include "commerce/commerce_texts.h"
#include "content/tables/global_tables.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/agent_hub.h"
#include "hall/hub/global_row.h"

namespace coral {
namespace {

constexpr int kQrCodeSize = 256;
constexpr int kShortNumberDecimals = 2;
constexpr int64_t kHundredths = 100;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr std::string_view kDateFormat = "yyyy-MM-dd";
constexpr std::string_view kFolder = "Agency_Unfold";

std::string DateOf(uint32_t seconds) {
  // Widened before the multiplication: 1700000000 seconds in milliseconds no longer fit 32 bits.
  return time_helper::ConvertToFormat(static_cast<uint64_t>(seconds) * kMillisecondsPerSecond, kDateFormat);
}

}  // namespace

void AgencyItem::SetData(const kxproto::CLPFAgentContributionInfo& info) {
  data_ = info;
  SetText("ID", Format("{0}", info.user_id));
  SetText("Time", DateOf(info.register_time));
  SetText("Name", LiteralText(info.nickname));
  SetText("OverallMoney", vorn_helper::NumberFormat(info.total_recharge / kHundredths, kShortNumberDecimals));
  SetText("OverallContribute", vorn_helper::NumberFormat(info.total_contribution / kHundredths, kShortNumberDecimals));
  SetText("ThatDayMoney", vorn_helper::NumberFormat(info.today_recharge / kHundredths, kShortNumberDecimals));
  SetText("Level", Format("{0}", info.agent_level));
}

void AgencyItem::AddClickListener(OnClick on_click, int index) {
  on_click_ = std::move(on_click);
  index_ = index;
  // Qualified because the alias OnClick in this class hides the inherited method. The handler
  // reads `data_` when the tap comes, so a row reused for another page opens the account it shows
  // now, and a row not yet filled does nothing.
  Panel::OnClick("btnUnfold", [this] {
    if (data_ && on_click_) on_click_(*data_);
  });
}

void AgencyFolder::OnAwake() {
  Listen(msg_type::CLIENT_AGENT_QUERY_USER_ACK, &AgencyFolder::OnAgentQueryUserAck);
  OnClick("Mask", [this] { GetNode().SetActive(false); });
  ScrollView("Scroll View").moved.Connect(*this, [this](Vec2 position) { OnScrolled(position.y); });
}

void AgencyFolder::Set(int32_t user_id, const std::string& user_name) {
  user_id_ = user_id;
  // Both belong to the account shown before. A kept count would make the next scroll ask for a
  // page that continues the wrong list.
  shown_ = 0;
  at_end_ = false;
  SetText("PlayerName", LiteralText(user_name));
  const Node& rows = Child("Content");
  // Hides the previous account's rows until the answer for this one is in.
  for (int i = 0; i < rows.ChildCount(); ++i) rows.ChildAt(i).SetActive(false);
  Agents().SendAgentQueryContributionUserReq(user_id, 0);
  // Keeps a scroll from asking for page 0 again while the first answer is on its way.
  is_waiting_response_ = true;
}

void AgencyFolder::OnScrolled(float vertical_position) {
  // Once each time the list arrives at its end, not in every frame that it rests or springs there.
  const bool arrived = vertical_position <= 0 && !at_end_;
  // Stored after `arrived` has used the old value, and even when nothing is requested. Leaving the
  // end clears it and so allows the next arrival: of the positions 0.2, 0, -0.1, 0.3 and 0, the
  // second and the last count as arrivals.
  at_end_ = vertical_position <= 0;
  const std::optional<int32_t> page = agency_rules::NextRecordPage(shown_, is_waiting_response_, arrived);
  if (!page) return;
  Agents().SendAgentQueryContributionUserReq(user_id_, *page);
  is_waiting_response_ = true;
}

void AgencyFolder::OnAgentQueryUserAck() {
  is_waiting_response_ = false;
  const auto& records = Agents().GetAgentContributionList(user_id_);
  // Counts all the records that the hub holds for this account, not just the newest page, since
  // the next page number is derived from it.
  shown_ = records.size();
  FillList(Child("Content"), GetNode().Prefab("agencyItem"), records,
           [](Panel& row, const kxproto::CLPFAgentRechargeInfo& record) {
             row.SetText(row.GetNode().ChildAt(0), DateOf(record.timestamp));
             row.SetText(row.GetNode().ChildAt(1),
                         vorn_helper::NumberFormat(record.order_amount, kShortNumberDecimals));
           });
}

void AgencyUI::OnAwake() {
  Listen(msg_type::CLIENT_AGENT_QUERY_INFO_ACK, &AgencyUI::OnAgentQueryInfoAck);
  Listen(msg_type::CLIENT_AGENT_QUERY_SUB_LIST_ACK, &AgencyUI::OnAgentQuerySubListAck);
  Listen(msg_type::CLIENT_AGENT_QUERY_SUB_AMOUNT_ACK, &AgencyUI::OnAgentQuerySubAmountAck);
  OnClick("btnCopy", &AgencyUI::OnBtnCopy, kLockSelfClick);
  OnClick("btnDetails", &AgencyUI::OnBtnCheck, kLockSelfClick);
  OnClick("btnClose", [this] { Hide("AgentAccountUI"); });
  OnClick("btnLeft", [this] { OnBtnDir(-1); });
  OnClick("btnRight", [this] { OnBtnDir(1); });
  ChildComponent<AgencyFolder>(kFolder);
  const Node& grid = Child("Grid");
  // Bounded by the grid's children as well, so a layout with fewer rows is not read past its end.
  for (int i = 0; i < kRowsPerPage && i < grid.ChildCount(); ++i) {
    // Attached once per row; page turns only replace the row's data. The row stores a callback
    // that captures this screen, hence WhileAlive.
    grid.ChildAt(i).GetOrAdd<AgencyItem>().AddClickListener(
        WhileAlive(*this, [this](const kxproto::CLPFAgentContributionInfo& info) { OnItemClick(info); }), i);
  }
}

void AgencyUI::OnStart() {
  // The two answers may come in either order, as their handlers fill different labels.
  Agents().SendAgentQueryInfoReq();
  Agents().SendAgentQuerySubAccountAmountReq();
  SetText("Notice", Format("注意:返利每有{0}点会自动把奖励发到邮箱，请注意查收。", HallGlobal().AgentFeedbackPoint));
}

// Built from the hub's current parameters at each use, so the copied link follows the same rule as
// the text and the QR code.
std::string AgencyUI::Link() const { return Sys().popularize_url + "?" + Agents().GetAgentParams(); }

void AgencyUI::OnAgentQueryInfoAck() { InitView(); }

void AgencyUI::InitView() {
  const std::string link = Link();
  Image("RawImage").SetPicture(vorn_helper::GetQRCode(link, kQrCodeSize, kQrCodeSize));
  SetText("TextLink", LiteralText(link));
  SetText("TextCurrentAssets", agency_rules::AmountText(Agents().GetAgentCurrentAssets()));
  SetText("TextTodayAssets", agency_rules::AmountText(Agents().GetAgentTodayAssets()));
  SetText("TextHistoryAssets", agency_rules::AmountText(Agents().GetAgentHistoryAssets()));
}

void AgencyUI::OnBtnCopy() {
  vorn_helper::CopyToClipboard(Link());
  Toast("链接复制成功");
}

void AgencyUI::OnAgentQuerySubAmountAck() {
  const auto levels = Agents().GetAgentSubAccountAmountInfo();
  // A null list leaves the total alone.
  SetText("TextAgentAmount", agency_rules::AccountsText(Agents().GetAgentSubAccountAmount(), levels.get()));
}

void AgencyUI::OnBtnCheck() {
  // The page last viewed is kept, so the list reopens there: screen page 7 asks for server page 1.
  Agents().SendAgentQueryContributionListReq(agency_rules::ServerPage(cur_page_));
  is_waiting_response_ = true;
  Show("AgentAccountUI");
}

void AgencyUI::OnBtnDir(int32_t direction) {
  // Until the list has been answered, turns are ignored and the page stays.
  if (is_waiting_response_) return;
  const std::optional<int32_t> page =
      agency_rules::TurnedPage(cur_page_, direction, Agents().GetAgentSubAccountAmount());
  if (!page) return;
  Agents().SendAgentQueryContributionListReq(agency_rules::ServerPage(*page));
  // Changed only after the turn proved possible. The acknowledgement draws whatever page this
  // holds by then.
  cur_page_ = *page;
}

void AgencyUI::OnAgentQuerySubListAck() {
  is_waiting_response_ = false;
  const auto& list = Agents().GetAgentSubAccountList();
  const Node& grid = Child("Grid");
  for (int i = 0; i < kRowsPerPage && i < grid.ChildCount(); ++i) {
    // Counts through the hub's whole list, not within a server page: row 3 of page 2 is account
    // 13. The product is widened against overflow.
    const int64_t index = static_cast<int64_t>(cur_page_) * kRowsPerPage + i;
    Node& row = grid.ChildAt(i);
    // Rows past the end are hidden: with 12 accounts, page 2 shows two rows.
    row.SetActive(index < std::ssize(list));
    if (index < std::ssize(list)) row.GetOrAdd<AgencyItem>().SetData(list[index]);
  }
  SetText("Page", agency_rules::PageLabel(cur_page_, Agents().GetAgentSubAccountAmount()));
}

void AgencyUI::OnItemClick(const kxproto::CLPFAgentContributionInfo& info) {
  Show(kFolder);
  // The same fold-out serves every row, so each tap has to reset it through Set.
  ChildComponent<AgencyFolder>(kFolder).Set(info.user_id, info.nickname);
}

}  // namespace coral

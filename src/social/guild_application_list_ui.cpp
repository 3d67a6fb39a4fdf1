#include "social/guild_application_list_ui.h"

#include "account/events/guild_events.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/main_module.h"

namespace coral {
namespace {

constexpr const char* kList = "Content_GuildMemberManagement/List/ScrollView/content";

Value HandleRequest(const std::vector<int32_t>& ids, int32_t agree) {
  ValueList list;
  for (const int32_t id : ids) list.emplace_back(id);
  return ValueMap{{"id", std::move(list)}, {"agree", agree}};
}

}  // namespace

void GuildApplicationListUI::OnStart() {
  OnClick("Content_GuildMemberManagement/List/ButtonAllYes", [this] { OnAll(kAgree); });
  OnClick("Content_GuildMemberManagement/List/ButtonAllNo", [this] { OnAll(kDeny); });
  Listen(MsgType::CLIENT_GUILD_JOINLIST_REFRESH, &GuildApplicationListUI::OnJoinListRefresh);
  Listen(MsgType::CLIENT_GUILD_TRYHANDLEJOIN, &GuildApplicationListUI::OnTryHandle);
  Listen(MsgType::CLIENT_GUILD_HANDLEJOIN_ACK, [this] { is_handle_reqing_ = false; });
  // The hub tells only of an answer it took; a refused one, or one lost with the connection (which arrives empty),
  // ends the wait as well, or the sequence would hold the screen for ever.
  Listen(MsgType::NET_GUILD_HANDLEJOIN_ACK, [this] { is_handle_reqing_ = false; });
  ChildComponent<DynamicInfinityList>(kList).InitList();
  Hub().SendGuildQueryJoinListReq();
}

// The screen stays while a sequence runs.
void GuildApplicationListUI::OnBtnRelease() {
  if (!is_handling_) CloseUI();
}

void GuildApplicationListUI::OnJoinListRefresh() {
  const auto applicants = Hub().GetGuildJoinList();
  ChildComponent<DynamicInfinityList>(kList).SetRows(
      applicants ? *applicants : std::vector<KXPROTO::CLPFGuildJoinItem>{},
      [this](Panel& row, const KXPROTO::CLPFGuildJoinItem& applicant) {
        ShowHead(row.Image("imgHead"), applicant.head);
        row.SetText("txtName", applicant.nickname);
        row.SetText("txtID", applicant.user_id);
        row.SetText("txtVip", applicant.vip_level);
        row.SetText("txtLevel", applicant.level);
        for (const auto& [button, agree] : {std::pair{"btnDeny", kDeny}, std::pair{"btnAgree", kAgree}}) {
          row.OnClick(button, [this, id = applicant.user_id, agree = agree] {
            Raise(MsgType::CLIENT_GUILD_TRYHANDLEJOIN, HandleRequest({id}, agree));
          });
        }
      });
}

void GuildApplicationListUI::OnAll(int32_t agree) {
  if (is_handling_) return;
  std::vector<int32_t> ids;
  if (const auto applicants = Hub().GetGuildJoinList()) {
    for (const auto& applicant : *applicants) ids.push_back(applicant.user_id);
  }
  Raise(MsgType::CLIENT_GUILD_TRYHANDLEJOIN, HandleRequest(ids, agree));
}

void GuildApplicationListUI::OnTryHandle(const Message& message) {
  if (is_handling_) return;
  try_handle_ids_.clear();
  for (const Value& id : message.Content["id"].AsList()) try_handle_ids_.push_back(id.AsInt());
  try_handle_agree_ = message.Content["agree"].AsInt();
  StartTask(HandleAll());
}

Task GuildApplicationListUI::HandleAll() {
  is_handling_ = true;
  while (!try_handle_ids_.empty()) {
    const int32_t id = try_handle_ids_.front();
    try_handle_ids_.erase(try_handle_ids_.begin());
    is_handle_reqing_ = true;
    Hub().SendGuildHandleJoinReq(id, try_handle_agree_);
    co_await Until([this] { return !is_handle_reqing_; });
  }
  is_handling_ = false;
  Hub().SendGuildQueryJoinListReq();
  Hub().SendGuildQueryInfoReq(false);
}

}  // namespace coral

#include "social/guild_application_list_ui.h"

#include <utility>
#include <vector>

#include "account/events/guild_events.h"
#include "base/fields.h"
#include "base/log.h"
#include "base/record_reader.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guild_applications_hub.h"
#include "hall/hub/own_guild_requests_hub.h"
#include "net/protocol/platform/guild.h"

namespace coral {
namespace {

constexpr const char* kApplicationList = "Content_GuildMemberManagement/List/ScrollView/content";

// What the event carries as its content, which scripts see as a table of these two.
struct HandleRequest {
  CORAL_FIELDS((std::vector<int32_t>, id)(int32_t, agree))
};

}  // namespace

void GuildApplicationListUI::OnStart() {
  OnClick("Content_GuildMemberManagement/List/ButtonAllYes", [this] { OnAll(kAgree); });
  OnClick("Content_GuildMemberManagement/List/ButtonAllNo", [this] { OnAll(kDeny); });
  Listen(msg_type::CLIENT_GUILD_JOINLIST_REFRESH, &GuildApplicationListUI::OnJoinListRefresh);
  Listen(msg_type::CLIENT_GUILD_TRYHANDLEJOIN, &GuildApplicationListUI::OnTryHandle);
  Listen(msg_type::CLIENT_GUILD_HANDLEJOIN_ACK, [this] { is_handle_reqing_ = false; });
  // The hub tells only of an answer it took; a refused one, or one lost with the connection (which arrives empty),
  // ends the wait as well, or the sequence would hold the screen for ever.
  Listen(msg_type::NET_GUILD_HANDLEJOIN_ACK, [this] { is_handle_reqing_ = false; });
  ChildComponent<DynamicInfinityList>(kApplicationList).InitList();
  GuildApplications().SendGuildQueryJoinListReq();
}

// The screen stays while a sequence runs.
void GuildApplicationListUI::OnBtnRelease() {
  if (!is_handling_) CloseUI();
}

void GuildApplicationListUI::OnJoinListRefresh() {
  const auto applicants = GuildApplications().GetGuildJoinList();
  ChildComponent<DynamicInfinityList>(kApplicationList)
      .SetRows(applicants ? *applicants : std::vector<kxproto::CLPFGuildJoinItem>{},
               [this](Panel& row, const kxproto::CLPFGuildJoinItem& applicant) {
                 ShowHead(row.Image("imgHead"), applicant.head);
                 row.SetText("txtName", applicant.nickname);
                 row.SetText("txtID", applicant.user_id);
                 row.SetText("txtVip", applicant.vip_level);
                 row.SetText("txtLevel", applicant.level);
                 for (const auto& [button, agree] : {std::pair{"btnDeny", kDeny}, std::pair{"btnAgree", kAgree}}) {
                   row.OnClick(button, [this, id = applicant.user_id, agree = agree] {
                     Raise(msg_type::CLIENT_GUILD_TRYHANDLEJOIN, ToValue(HandleRequest{.id = {id}, .agree = agree}));
                   });
                 }
               });
}

void GuildApplicationListUI::OnAll(int32_t agree) {
  if (is_handling_) return;
  std::vector<int32_t> ids;
  if (const auto applicants = GuildApplications().GetGuildJoinList()) {
    for (const auto& applicant : *applicants) ids.push_back(applicant.user_id);
  }
  Raise(msg_type::CLIENT_GUILD_TRYHANDLEJOIN, ToValue(HandleRequest{.id = std::move(ids), .agree = agree}));
}

void GuildApplicationListUI::OnTryHandle(const Message& message) {
  if (is_handling_) return;
  // A field that does not read keeps its default, as a missing one does.
  auto request = ReadRecord<HandleRequest>(message.content, [](const char* name, const ValueError& error) {
    log::Warn("处理公会申请的 {0} 读不出: {1}", name, error.what());
  });
  try_handle_ids_ = std::move(request.id);
  try_handle_agree_ = request.agree;
  StartTask(HandleAll());
}

Task GuildApplicationListUI::HandleAll() {
  is_handling_ = true;
  while (!try_handle_ids_.empty()) {
    const int32_t id = try_handle_ids_.front();
    try_handle_ids_.erase(try_handle_ids_.begin());
    is_handle_reqing_ = true;
    GuildApplications().SendGuildHandleJoinReq(id, try_handle_agree_);
    co_await Until([this] { return !is_handle_reqing_; });
  }
  is_handling_ = false;
  GuildApplications().SendGuildQueryJoinListReq();
  OwnGuildRequests().SendGuildQueryInfoReq(false);
}

}  // namespace coral

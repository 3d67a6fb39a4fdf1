#include "hall/hub/announcement_hub.h"

#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/notices.h"
#include "net/reply_listener.h"
#include "platform/platform.h"

namespace coral {

using namespace KXPROTO;

namespace {

constexpr std::string_view kAnnouncementTimeKey = "AnnouncementCreateTime";

constexpr int8_t kAnnouncementChanged = 0;

}  // namespace

void AnnouncementHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_ANNOUNCEMENT_CHANGE_NTF, [this](const CLPFAnnouncementChangedNtf& notice) {
    if (notice.content_type != kAnnouncementChanged) return;
    hasNewAnnouncement = true;
    Module().Raise(MsgType::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
  });
  hub.Listen(MsgType::NET_GET_SERVICE_ACK, [](const Message& event) {
    if (event.Content.IsNull()) return;
    Bus().SendMessage(MsgType::CLIENT_GET_SERVICE_ACK, {}, event.Content.AsString());
  });
}

void AnnouncementHub::SendAnnouncement() {
  Net().GetAnnouncement(WhileAlive(
      Module(), [this](const std::string& title, const std::string& content, const std::string& create_time) {
        UI().OpenUI(EnumUIType::NoticeUI, {title, content, create_time});
        hasNewAnnouncement = false;
        Platform::Get().Prefs().SetString(kAnnouncementTimeKey, create_time);
        Module().Raise(MsgType::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
      }));
}

void AnnouncementHub::CheckAnnouncement() {
  Net().GetAnnouncement(WhileAlive(Module(), [this](const std::string&, const std::string&, const std::string& time) {
    const Preferences& prefs = Platform::Get().Prefs();
    hasNewAnnouncement = !prefs.HasKey(kAnnouncementTimeKey) || prefs.GetString(kAnnouncementTimeKey) != time;
    Module().Raise(MsgType::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
  }));
}

void AnnouncementHub::GetService() { Net().SendGetServiceReq(); }

}  // namespace coral

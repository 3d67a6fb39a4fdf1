/*
 * Tracks whether the announcement differs from the one shown last, by comparing its creation time
 * with the one kept in the preferences. Checking only compares; showing it also stores the time
 * and clears the mark, and a change notice from the server sets the mark directly. All three raise
 * the red-dot event after the mark is set, so that listeners read the new value.
 */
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

using namespace kxproto;

namespace {

constexpr std::string_view kAnnouncementTimeKey = "AnnouncementCreateTime";

constexpr int8_t kAnnouncementChanged = 0;

}  // namespace

void AnnouncementHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_ANNOUNCEMENT_CHANGE_NTF, [this](const CLPFAnnouncementChangedNtf& notice) {
    if (notice.content_type != kAnnouncementChanged) return;
    has_new_announcement = true;
    Module().Raise(msg_type::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
  });
  hub.Listen(msg_type::NET_GET_SERVICE_ACK, [](const Message& event) {
    // An answer without content ends here, and no client event follows.
    if (event.content.IsNull()) return;
    Bus().SendMessage(msg_type::CLIENT_GET_SERVICE_ACK, {}, event.content.AsString());
  });
}

void AnnouncementHub::SendAnnouncement() {
  // The lambda holds `this` and runs when the answer comes, so it is tied to the life of the
  // module.
  Net().GetAnnouncement(WhileAlive(
      Module(), [this](const std::string& title, const std::string& content, const std::string& create_time) {
        UI().OpenUI(enum_ui_type::NoticeUI, {title, content, create_time});
        has_new_announcement = false;
        Platform::Get().Prefs().SetString(kAnnouncementTimeKey, create_time);
        Module().Raise(msg_type::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
      }));
}

void AnnouncementHub::CheckAnnouncement() {
  Net().GetAnnouncement(WhileAlive(Module(), [this](const std::string&, const std::string&, const std::string& time) {
    const Preferences& prefs = Platform::Get().Prefs();
    // Any difference counts, not just a later time, because the two are compared as text. With
    // nothing stored yet, the announcement is new.
    has_new_announcement = !prefs.HasKey(kAnnouncementTimeKey) || prefs.GetString(kAnnouncementTimeKey) != time;
    Module().Raise(msg_type::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
  }));
}

void AnnouncementHub::GetService() { Net().SendGetServiceReq(); }

}  // namespace coral

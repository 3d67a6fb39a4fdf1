/*
 * Keeps the guide steps the server lists as finished and opens the guide at a step that is not
 * among them.
 */
#include "hall/hub/guide_hub.h"

#include <algorithm>

#include "account/events/task_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/novice_guide_ui.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/lobby_hub.h"
#include "net/protocol/platform/tasks.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void GuideHub::Reset() { finished_guide_flag_list_.reset(); }

void GuideHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_GUIDE_QUERY_ACK, [this, &hub](const CLPFGuideDataQueryAck& ack) {
    finished_guide_flag_list_ = ack.flag_array;
    hub.Raise(msg_type::CLIENT_GUIDE_QUERY_ACK);
  });
}

void GuideHub::SendGuideDataQueryReq() { Net().SendGuideDataQueryReq(); }

// The kept list does not change here: a reported step counts as finished only once a later query
// reply lists it.
void GuideHub::SendGuideDataActRpt(int32_t flag) { Net().SendGuideDataActRpt(flag); }

void GuideHub::CheckFishingGuide(int32_t step) {
  // An unset list differs from an empty one: before the first reply nothing opens, while an empty
  // list lets any step open. With 1 and 2 finished, step 2 returns and step 3 opens the guide.
  if (!finished_guide_flag_list_ || std::ranges::count(*finished_guide_flag_list_, step) > 0) return;
  UI().OpenUI(enum_ui_type::NoviceGuideUI, {step});
}

void lobby::CheckFishingGuide(int32_t step) { Guides().CheckFishingGuide(step); }

}  // namespace coral

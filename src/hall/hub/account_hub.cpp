/*
 * Keeps the list of bound account types in step with the server's replies and passes the results
 * on as client events. A bind-state reply replaces the whole list, while a bind or unbind edits it
 * by the type echoed from the request. The phone replies update the player's number and leave the
 * list alone. Where a handler changes state, it does so before raising its event, so that
 * listeners read the new values.
 */
#include "hall/hub/account_hub.h"

#include <algorithm>

#include "account/events/account_events.h"
#include "account/game_player.h"
#include "framework/core/base_module.h"
#include "net/protocol/platform/binding.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void AccountHub::Reset() {
  account_bind_state_list_.clear();
  // An empty list alone could mean that nothing is bound or that no reply has come; this flag
  // tells the two apart.
  account_bind_state_known_ = false;
}

void AccountHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_ACCOUNT_BIND_STATE_ACK, [this](const CLPFAccountBindStateAck& ack) {
    // A failed reply keeps the earlier list and flag, yet the event below is still raised, so its
    // arrival does not prove that the list is fresh.
    if (ack.errcode == 0) {
      account_bind_state_list_.assign(ack.bind_type_array.begin(), ack.bind_type_array.end());
      account_bind_state_known_ = true;
    }
    Module().Raise(msg_type::CLIENT_ACCOUNT_BIND_STATE_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_ACCOUNT_PHONE_BIND_ACK,
                  [this](const CLPFAccountPhoneBindAck&, const PhoneBindAsked& echo) {
                    // The number comes from the echoed request, not from the reply.
                    Player().phone = echo.Phone;
                    ToastDone();
                    Module().Raise(msg_type::CLIENT_ACCOUNT_PHONE_BIND_ACK);
                  });
  // The first step of a phone change stores nothing; the number is replaced only when the second
  // step is answered.
  ListenToSuccess(hub, msg_type::NET_ACCOUNT_PHONE_CHANGE1_ACK, [this](const CLPFAccountPhoneChange1Ack&) {
    Module().Raise(msg_type::CLIENT_ACCOUNT_PHONE_CHANGE1_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_ACCOUNT_PHONE_CHANGE2_ACK,
                  [this](const CLPFAccountPhoneChange2Ack&, const PhoneChangeAsked& echo) {
                    Player().phone = echo.Phone;
                    ToastDone();
                    Module().Raise(msg_type::CLIENT_ACCOUNT_PHONE_CHANGE2_ACK);
                  });
  ListenToSuccess(hub, msg_type::NET_ACCOUNT_UNIFORM_BIND_ACK,
                  [this](const CLPFAccountUniformBindAck&, const UniformBindAsked& echo) {
                    account_bind_state_list_.push_back(echo.Type);
                    ToastDone();
                    Module().Raise(msg_type::CLIENT_ACCOUNT_UNIFORM_BIND_ACK);
                  });
  ListenToSuccess(hub, msg_type::NET_ACCOUNT_UNIFORM_UNBIND_ACK,
                  [this](const CLPFAccountUniformUnbindAck&, const UniformUnbindAsked& echo) {
                    const int32_t type = echo.Type;
                    const auto found = std::ranges::find(account_bind_state_list_, type);
                    // Erasing at end() is undefined, so a type that is not in the list leaves it
                    // as it was.
                    if (found != account_bind_state_list_.end()) account_bind_state_list_.erase(found);
                    ToastDone();
                    Module().Raise(msg_type::CLIENT_ACCOUNT_UNIFORM_UNBIND_ACK);
                  });
}

bool AccountHub::CheckAccountBindState(int32_t bind_type) const {
  // Also false before the first bind-state reply; HasAccountBindState tells unknown from unbound.
  return std::ranges::count(account_bind_state_list_, bind_type) > 0;
}

}  // namespace coral

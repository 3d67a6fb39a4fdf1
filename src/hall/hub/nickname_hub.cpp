/*
 * Asks for other players' nicknames and passes each answer on as an event, without caching it; a
 * successful change of the own name is written to the player.
 */
#include "hall/hub/nickname_hub.h"

#include "account/events/account_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "net/protocol/platform/player.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void NicknameHub::Listen(BaseModule& hub) {
  // The event is keyed with the user id from the request's echo, so a listener can tell whose name
  // arrived.
  ListenToSuccess(hub, msg_type::NET_PLAYER_NICKNAME_QUERY_ACK,
                  [this](const CLPFPlayerNicknameQueryAck& ack, const NicknameAsked& echo) {
                    Module().Raise(NicknameAnswered{.UserId = echo.UserId}, ack.nickname);
                  });
  ListenToSuccess(
      hub, msg_type::NET_MODIFYNICKNAME_ACK,
      [](const CLPFModifyNicknameAck&, const NicknameModifyAsked& echo) { Player().SetNickName(echo.NickName); });
}

void NicknameHub::SendPlayerNicknameQueryReq(int32_t user_id) { Net().SendPlayerNicknameQueryReq(user_id); }

}  // namespace coral

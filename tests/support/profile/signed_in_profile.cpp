/*
 * Sets three fields of an otherwise value-initialised login reply and lets the GamePlayer
 * constructor take the profile from it.
 */
#include "tests/support/profile/signed_in_profile.h"

#include "account/game_player.h"
#include "net/protocol/room/login_reply.h"

namespace coral::test {

std::shared_ptr<GamePlayer> SignedInProfile(int32_t user_id, int64_t currency, const std::string& nickname) {
  kxproto::CLGTLoginAck login{};
  login.user_id = user_id;
  login.currency = currency;
  login.nickname = nickname;
  return std::make_shared<GamePlayer>(login);
}

}  // namespace coral::test

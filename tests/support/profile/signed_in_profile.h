// A signed-in player's profile, made from a login reply as the client makes it. Defined in a source of its own, so
// that the fixtures which sign a player in need none of the gate's messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace coral {
class GamePlayer;
}  // namespace coral

namespace coral::test {

// From a reply with these fields and no others, nor any extra parameters.
std::shared_ptr<GamePlayer> SignedInProfile(int32_t user_id, int64_t currency, const std::string& nickname = {});

}  // namespace coral::test

/*
 * Tallies item-use requests from the sandbox's received messages.
 */
#include "tests/room/screens/room_screen_flow.h"

#include "net/protocol/platform/items.h"

namespace coral::test {

// Counts accumulate, so compare two readings.
size_t RoomScreen::Uses() { return Server().Received<kxproto::CLPFItemUseReq>().size(); }

}  // namespace coral::test

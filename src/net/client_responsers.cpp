/*
 * Ties one notice of each dispatcher to a bus event at construction; the base class does the
 * decoding and posting.
 */
#include "net/client_responsers.h"

#include "net/net_events.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"

namespace coral {

ClientGTResponser::ClientGTResponser() { Post<kxproto::CLGTDisconnectNtf>(msg_type::NET_DISCONNECT_NTF); }

ClientFishingMainResponser::ClientFishingMainResponser() {
  Post<kxproto::CLFMEnterServerNtf>(msg_type::NET_ENTERSERVER_NTF);
}

}  // namespace coral

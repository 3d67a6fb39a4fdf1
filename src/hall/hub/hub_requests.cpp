#include "hall/hub/hub_requests.h"

#include "account/net_controller.h"

namespace coral {

INetComponent& HubRequests::Connection() { return Net().Connection(); }

// The facade, which outlives the hub, so that a reply that comes after the hub's release is passed on as ever.
Object& HubRequests::Sender() { return Net(); }

}  // namespace coral

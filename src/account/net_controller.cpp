#include "account/net_controller.h"

#include <utility>

#include "base/log.h"
#include "framework/core/service.h"
#include "net/client_responsers.h"
#include "net/net_reactor.h"
#include "net/protocol/room/gate.h"

namespace coral {
namespace {

constexpr double kKeepAliveSeconds = 10;
constexpr double kReconnectSeconds = 8;

// The dispatcher that an upper layer has connected. Without one, as in a game that has no fishing room, the module's
// messages are still decoded, so that its replies find their requests.
template <class Base>
class ConnectedResponser final : public INetResponser {
 public:
  bool ProcessPackage(BinaryReader& br, INetReactor* reactor, SharedMessage& response_proto) override {
    Base* connected = Service<Base>::Find();
    return (connected ? *connected : plain_).ProcessPackage(br, reactor, response_proto);
  }

 private:
  Base plain_;
};

}  // namespace

NetController::NetController() : net_component_(net_helper::CreateNetComponent(std::make_shared<NetReactor>())) {
  net_component_->AddResponser(std::make_shared<ClientGTResponser>());
  net_component_->AddResponser(std::make_shared<ClientFishingMainResponser>());
  net_component_->AddResponser(std::make_shared<ConnectedResponser<ClientFishingRoomResponserBase>>());
  net_component_->AddResponser(std::make_shared<ConnectedResponser<ClientPFResponserBase>>());
}

void NetController::OnDisable() {
  stood_still_ = true;
  log::Info("net: the connection's pump stops, with its component or the node that holds it");
}

void NetController::OnEnable() {
  if (std::exchange(stood_still_, false)) log::Info("net: the connection's pump goes on");
}

Task NetController::SendTKeepAlive() {
  while (true) {
    co_await Seconds(kKeepAliveSeconds);
    Tell(kxproto::CLGTKeepAlive{});
  }
}

Task NetController::TryReconnet(std::function<void()> sign_in) {
  while (true) {
    sign_in();
    co_await Seconds(kReconnectSeconds);
  }
}

}  // namespace coral

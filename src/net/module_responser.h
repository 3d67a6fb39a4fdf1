// The dispatcher of one module: it decodes any message of the module and calls the hook registered for its class.
//
//   class ClientPFResponser final : public ClientPFResponserBase {
//    public:
//     ClientPFResponser() {
//       On(&ClientPFResponser::onRecv_CLPFLevelUpNtf);
//       Post<kxproto::CLPFMailArriveNtf>(msg_type::NET_MAIL_ARRIVE_NTF);
//     }
//
//    private:
//     void onRecv_CLPFLevelUpNtf(const kxproto::CLPFLevelUpNtf& notice);
//   };
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "net/net_interfaces.h"
#include "net/protocol/wire_types.h"

namespace coral {

class ModuleResponser : public Object, public INetResponser {
 public:
  bool ProcessPackage(BinaryReader& br, INetReactor* reactor, SharedMessage& response_proto) final;

 protected:
  explicit ModuleResponser(uint16_t mid);

  // `hook` takes a `const T&`. A class has one hook: the latest.
  template <WireMessage T>
  void On(auto hook) {
    SetHook(MessageType::Of<T>(), [hook](const SharedMessage& message) { hook(*message.As<T>()); });
  }
  template <class Self, WireMessage T>
  void On(void (Self::*hook)(const T&)) {
    On<T>([this, hook](const T& message) { (static_cast<Self*>(this)->*hook)(message); });
  }
  // A hook that raises the event, with the message as its content.
  template <WireMessage T>
  void Post(std::string_view event) {
    Post(MessageType::Of<T>(), event);
  }

 private:
  using Hook = std::function<void(const SharedMessage&)>;

  void SetHook(const MessageType& type, Hook hook);
  void Post(const MessageType& type, std::string_view event);

  uint16_t mid_;
  // By protocol id.
  std::vector<Hook> hooks_;
};

// On its own it only decodes.
template <uint16_t kModule>
class ResponserOf : public ModuleResponser {
 public:
  ResponserOf() : ModuleResponser(kModule) {}
};

using ClientGTResponserBase = ResponserOf<kxproto::kGateModule>;
using ClientFishingMainResponserBase = ResponserOf<kxproto::kFishingHallModule>;
// The room and the hall derive from these two, and are connected as Service<ClientFishingRoomResponserBase> and
// Service<ClientPFResponserBase>.
using ClientFishingRoomResponserBase = ResponserOf<kxproto::kFishingRoomModule>;
using ClientPFResponserBase = ResponserOf<kxproto::kPlatformModule>;

}  // namespace coral

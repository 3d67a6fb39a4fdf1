#include "net/module_responser.h"

#include <stdexcept>
#include <string>

#include "framework/core/message_center.h"
#include "net/protocol/frame.h"

namespace coral {

ModuleResponser::ModuleResponser(uint16_t mid) : mid_(mid), hooks_(MessageType::OfModule(mid).size()) {}

bool ModuleResponser::processPackage(BinaryReader& br, INetReactor* reactor, SharedMessage& responseProto) {
  responseProto = br.Read<uint16_t>() == mid_ ? ReadMessage(mid_, br) : SharedMessage();
  if (!responseProto) return false;
  if (reactor) reactor->onRecvMessage(*responseProto);
  if (const Hook& hook = hooks_[responseProto.Type().pid]) hook(responseProto);
  return true;
}

void ModuleResponser::SetHook(const MessageType& type, Hook hook) {
  if (type.mid != mid_) throw std::logic_error(type.Name() + " belongs to another module's dispatcher");
  hooks_[type.pid] = std::move(hook);
}

void ModuleResponser::Post(const MessageType& type, std::string_view event) {
  SetHook(type, [this, event = std::string(event)](const SharedMessage& message) {
    Bus().SendMessage(event, this, message.ToValue());
  });
}

}  // namespace coral

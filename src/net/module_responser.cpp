/*
 * Decodes one module's packages and runs the hook stored for the message's class. A package of
 * another module, or one that yields no message, returns false before the reactor or a hook is
 * called; otherwise the reactor comes first.
 */
#include "net/module_responser.h"

#include <stdexcept>
#include <string>

#include "framework/core/message_center.h"
#include "net/protocol/frame.h"

namespace coral {

ModuleResponser::ModuleResponser(uint16_t mid) : mid_(mid), hooks_(MessageType::OfModule(mid).size()) {}

bool ModuleResponser::ProcessPackage(BinaryReader& br, INetReactor* reactor, SharedMessage& response_proto) {
  response_proto = br.Read<uint16_t>() == mid_ ? ReadMessage(mid_, br) : SharedMessage();
  if (!response_proto) return false;
  if (reactor) reactor->OnRecvMessage(*response_proto);
  if (const Hook& hook = hooks_[response_proto.Type().pid]) hook(response_proto);
  return true;
}

void ModuleResponser::SetHook(const MessageType& type, Hook hook) {
  // Protocol ids count within a module, so a foreign type could take another message's slot.
  if (type.mid != mid_) throw std::logic_error(type.Name() + " belongs to another module's dispatcher");
  hooks_[type.pid] = std::move(hook);
}

void ModuleResponser::Post(const MessageType& type, std::string_view event) {
  // The hook outlives this call, so it keeps its own copy of the event name.
  SetHook(type, [this, event = std::string(event)](const SharedMessage& message) {
    Bus().SendMessage(event, this, message.ToValue());
  });
}

}  // namespace coral

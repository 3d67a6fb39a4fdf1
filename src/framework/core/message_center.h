// The message bus, through which code that does not know each other talks. Events are delivered at once, in the order
// in which their listeners were added.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/event.h"
#include "framework/core/handler.h"
#include "framework/core/message.h"
#include "framework/core/singleton.h"

namespace coral {

using MessageEvent = std::function<void(const Message&)>;

class MessageCenter final : public Singleton<MessageCenter> {
 public:
  // The listener ends with its owner. An owner has one listener for a name: adding another changes nothing.
  void AddListener(std::string_view name, const Object& owner, MessageEvent listener);
  void RemoveListener(std::string_view name, const Object& owner);
  void RemoveListeners(const Object& owner);
  void RemoveAllListener();

  // The ordinary send: dispatches the event, then repeats it for the scripts as KOVRET_RECEIVE_DATA.
  void SendMessage(std::string_view name, Value sender = {}, Value content = {}, ValueMap parameters = {});
  // The same with any number of parameter maps.
  void SendMerged(std::string_view name, const Value& sender, const Value& content, const ValueList& dic_params);
  // The ordinary send of a record: listeners of its type get the record, the scripts and listeners by name its fields.
  template <Event E>
  void Send(const E& event, Value sender = {}, Value content = {}) {
    Message message(E::kName, std::move(sender), std::move(content));
    for (auto& [key, value] : ParametersOf(event)) message.Add(key, std::move(value));
    message.SetRecord(std::make_shared<const E>(event), typeid(E));
    Deliver(message);
  }
  // The listener ends with its owner, and takes the record, or the record and the message.
  template <Event E, class Owner, class Handler>
  void AddListener(Owner& owner, Handler handler) {
    AddListener(E::kName, owner, ToEventListener<E>(owner, std::move(handler)));
  }

  // Calls the listeners, those added meanwhile included. What one throws ends the walk and reaches the sender.
  void DoMessageDispatcher(const Message& message);
  // The entries that a walk of the name goes through, those removed but not yet swept away included.
  size_t EntryCount(std::string_view name) const;

 private:
  struct Listener {
    Ref<const Object> owner;
    MessageEvent callback;
  };
  struct Listeners {
    std::vector<std::shared_ptr<Listener>> entries;
    int running_walks = 0;
  };

  // Dispatches the message, then repeats it for the scripts as the ordinary send does.
  void Deliver(const Message& message);
  // The repetition for the scripts, whose parameter maps are numbered from "0".
  void Repeat(std::string_view name, const Value& sender, const Value& content, ValueMap numbered);

  std::map<std::string, Listeners, std::less<>> dic_msg_events_;
};

inline MessageCenter& Bus() { return MessageCenter::Instance(); }

// Makes a listener of a callable or of a member function of `owner`. Either may take the message or nothing.
template <class Owner, class Handler>
MessageEvent ToListener(Owner& owner, Handler handler) {
  return BindHandler<const Message&>(owner, std::move(handler));
}

// The bus as a module or a panel uses it: each event it raises has it as the sender, and each listener it adds ends
// with it. `Self` is the class that derives from this.
template <class Self>
class OnTheBus {
 public:
  // The handler is a lambda or a member function, and takes the message or nothing.
  template <class Handler>
  void Listen(std::string_view name, Handler handler) {
    Bus().AddListener(name, AsSelf(), ToListener(AsSelf(), std::move(handler)));
  }
  void Raise(std::string_view name, Value content = {}, ValueMap parameters = {}) {
    Value sender(&AsSelf());
    Bus().SendMessage(name, std::move(sender), std::move(content), std::move(parameters));
  }
  // The same for an event's record, and its listeners. The handler takes the record, or the record and the message.
  template <Event E>
  void Raise(const E& event, Value content = {}) {
    Bus().Send(event, &AsSelf(), std::move(content));
  }
  template <Event E, class Handler>
  void Listen(Handler handler) {
    Bus().AddListener<E>(AsSelf(), std::move(handler));
  }

 private:
  Self& AsSelf() { return static_cast<Self&>(*this); }
};

}  // namespace coral

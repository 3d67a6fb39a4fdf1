/*
 * Keeps the listeners of each message name and calls them in the order they were added. The
 * sending methods dispatch a message under its own name first and then, once KOVRET_RECEIVE_DATA
 * has had a listener, repeat it under that name for those who hear everything. Listeners may add,
 * remove or send while they are called, so removal only marks entries and AddListener sweeps them
 * out later.
 */
#include "framework/core/message_center.h"

#include <algorithm>

#include "framework/core/msg_type.h"

namespace coral {

void MessageCenter::AddListener(std::string_view name, const Object& owner, MessageEvent listener) {
  auto& [entries, running_walks] = dic_msg_events_[std::string(name)];
  // Removal only clears an entry's owner, so that a running walk keeps its place. The leftovers go here.
  if (running_walks == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
  // An owner has one listener per name; a second is dropped and the first stays.
  if (std::ranges::any_of(entries, [&](const auto& entry) { return entry->owner.Get() == &owner; })) return;
  entries.push_back(std::make_shared<Listener>(Listener{owner, std::move(listener)}));
}

void MessageCenter::RemoveListener(std::string_view name, const Object& owner) {
  const auto found = dic_msg_events_.find(name);
  if (found == dic_msg_events_.end()) return;
  for (const auto& entry : found->second.entries) {
    if (entry->owner.Get() == &owner) entry->owner = nullptr;
  }
}

void MessageCenter::RemoveListeners(const Object& owner) {
  // RemoveListener erases nothing from the map, so this loop over it stays valid.
  for (const auto& [name, listeners] : dic_msg_events_) RemoveListener(name, owner);
}

void MessageCenter::RemoveAllListener() {
  for (const auto& [name, listeners] : dic_msg_events_) {
    for (const auto& entry : listeners.entries) entry->owner = nullptr;
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers hand temporaries, which move in
void MessageCenter::SendMessage(std::string_view name, Value sender, Value content, ValueMap parameters) {
  ValueList dic_params;
  if (!parameters.empty()) dic_params.emplace_back(std::move(parameters));
  SendMerged(name, sender, content, dic_params);
}

void MessageCenter::SendMerged(std::string_view name, const Value& sender, const Value& content,
                               const ValueList& dic_params) {
  DoMessageDispatcher(Message(name, sender, content, dic_params));
  if (!dic_msg_events_.contains(msg_type::KOVRET_RECEIVE_DATA)) return;
  ValueMap numbered;
  // Keys are the places of the elements: two maps arrive as "0" and "1", unmerged, while the
  // message above carries them merged.
  for (const Value& element : dic_params) numbered.emplace_back(std::to_string(numbered.size()), element);
  Repeat(name, sender, content, std::move(numbered));
}

void MessageCenter::Deliver(const Message& message) {
  DoMessageDispatcher(message);
  if (!dic_msg_events_.contains(msg_type::KOVRET_RECEIVE_DATA)) return;
  ValueMap numbered;
  // The parameters are already merged here, so they go as one map under "0".
  if (!message.Parameters().empty()) numbered.emplace_back("0", message.Parameters());
  Repeat(message.name, message.sender, message.content, std::move(numbered));
}

void MessageCenter::Repeat(std::string_view name, const Value& sender, const Value& content, ValueMap numbered) {
  Message repetition(msg_type::KOVRET_RECEIVE_DATA, sender, content);
  repetition.Add("MsgType", name);
  repetition.Add("Sender", sender);
  repetition.Add("Content", content);
  repetition.Add("Params", std::move(numbered));
  // Dispatched directly, since going through SendMerged would repeat the repetition without end.
  DoMessageDispatcher(repetition);
}

size_t MessageCenter::EntryCount(std::string_view name) const {
  const auto found = dic_msg_events_.find(name);
  return found == dic_msg_events_.end() ? 0 : found->second.entries.size();
}

void MessageCenter::DoMessageDispatcher(const Message& message) {
  const auto found = dic_msg_events_.find(message.name);
  if (found == dic_msg_events_.end()) return;

  // Counts the walk for as long as it runs, even if a listener throws. It is a count and not a
  // flag because a listener may send the same name again, and the inner walk's end must not allow
  // a sweep under the outer one.
  struct Walk {
    explicit Walk(Listeners& walked) : listeners(walked) { ++listeners.running_walks; }
    ~Walk() { --listeners.running_walks; }
    Listeners& listeners;
  } const walk(found->second);
  // Goes by index and reads the size each time, because a listener may add entries and so move the
  // vector's storage. Those added are called in this same walk.
  for (size_t i = 0; i < walk.listeners.entries.size(); ++i) {
    if (const Listener& listener = *walk.listeners.entries[i]; listener.owner) listener.callback(message);
  }
}

}  // namespace coral

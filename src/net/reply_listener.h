// Listens to a NET_ event by its message. A request that was lost with the connection raises its event without one, and
// this is the one place that has to know.
//
//   ListenToReply(*this, msg_type::NET_QUERY_SIGN, &SignData::OnQueryAck);
//   ListenToSuccess(*this, msg_type::NET_SHOP_BUY, [this](const CLPFShopBuyAck& ack, const ShopBuyAsked& echo) {
//     CountPurchase(echo.shopId);
//   });
//
// A handler is a lambda or a member function of the owner. It takes the reply or notice, and then either the record of
// the values that the request left on the event (its echo, declared with the feature's events) or the event itself,
// for its sender. The listener ends with its owner.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/core/event.h"
#include "framework/core/message_center.h"
#include "net/protocol/net_protocol.h"

namespace coral {

// Toasts the error text of a reply whose error code is not 0, and answers whether it was so.
bool ToastIfRefused(const INetProtocol& reply);

// Tells the player that the server carried a request out, where nothing else on the screen would.
void ToastDone();

namespace detail {

template <class Class, class Reply, class... Rest>
Reply ReplyTakenBy(void (Class::*)(const Reply&, Rest...));
template <class Class, class Reply, class... Rest>
Reply ReplyTakenBy(void (Class::*)(const Reply&, Rest...) const);
template <class Lambda>
auto ReplyTakenBy(const Lambda&) -> decltype(ReplyTakenBy(&Lambda::operator()));

// What a handler takes after the reply: an echo's record, the event, or nothing.
template <class Class, class Reply>
void SecondTakenBy(void (Class::*)(const Reply&));
template <class Class, class Reply>
void SecondTakenBy(void (Class::*)(const Reply&) const);
template <class Class, class Reply, class Second>
Second SecondTakenBy(void (Class::*)(const Reply&, const Second&));
template <class Class, class Reply, class Second>
Second SecondTakenBy(void (Class::*)(const Reply&, const Second&) const);
template <class Lambda>
auto SecondTakenBy(const Lambda&) -> decltype(SecondTakenBy(&Lambda::operator()));

template <bool kSuccessOnly, class Owner, class Handler>
MessageEvent ToReplyListener(Owner& owner, Handler handler) {
  using Reply = decltype(ReplyTakenBy(handler));
  return [owner = &owner, handler = std::move(handler)](const Message& event) mutable {
    static_cast<void>(owner);  // a lambda handler has no use for it
    if (event.content.IsNull()) return;
    const Reply& reply = event.content.As<Reply>();
    if (kSuccessOnly && ToastIfRefused(reply)) return;
    using Second = decltype(SecondTakenBy(handler));
    if constexpr (Event<Second>) {
      const Second echo = EventOf<Second>(event);
      if constexpr (std::is_member_function_pointer_v<Handler>) {
        (owner->*handler)(reply, echo);
      } else {
        handler(reply, echo);
      }
    } else if constexpr (std::is_invocable_v<Handler&, Owner*, const Reply&, const Message&>) {
      (owner->*handler)(reply, event);
    } else if constexpr (std::is_member_function_pointer_v<Handler>) {
      (owner->*handler)(reply);
    } else if constexpr (std::is_invocable_v<Handler&, const Reply&>) {
      handler(reply);
    } else {
      handler(reply, event);
    }
  };
}

}  // namespace detail

// Calls the handler for every message that arrives, whatever its error code.
template <class Owner, class Handler>
void ListenToReply(Owner& owner, std::string_view event, Handler handler) {
  Bus().AddListener(event, owner, detail::ToReplyListener<false>(owner, std::move(handler)));
}

// The same, but a refusal only shows its error text.
template <class Owner, class Handler>
void ListenToSuccess(Owner& owner, std::string_view event, Handler handler) {
  Bus().AddListener(event, owner, detail::ToReplyListener<true>(owner, std::move(handler)));
}

}  // namespace coral

// Lets a class take either a lambda or one of its own member functions wherever it takes a handler.
#pragma once

#include <type_traits>
#include <utility>

namespace coral {
namespace detail {

template <class Owner, class Function>
Owner* OwnerOf(Function Owner::*);

}  // namespace detail

// Makes a callable that takes `Args` of a handler that takes either all of them or nothing. A member function is called
// on `self`; throws std::bad_cast when that is not of its class.
template <class... Args, class Self, class Handler>
auto BindHandler([[maybe_unused]] Self& self, Handler handler) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    auto* owner = &dynamic_cast<decltype(*detail::OwnerOf(handler))>(self);
    return [owner, handler]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Handler, decltype(owner)>) {
        (owner->*handler)();
      } else {
        (owner->*handler)(args...);
      }
    };
  } else if constexpr (std::is_invocable_v<Handler&>) {
    return [handler = std::move(handler)](Args...) mutable { handler(); };
  } else {
    return handler;
  }
}

}  // namespace coral

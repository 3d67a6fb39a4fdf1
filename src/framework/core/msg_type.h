// The names of the events on the bus are declared by feature, each in a header that only the code raising or hearing
// its events includes. This is how they are declared, and the bus's own event.
#pragma once

#include <string_view>

// Within namespace coral::msg_type. Scripts see the value, so a name whose spelling is odd keeps it.
#define CORAL_EVENT(name) inline constexpr std::string_view name = #name

namespace coral::msg_type {

// Every event of the ordinary send, repeated for the scripts.
CORAL_EVENT(KOVRET_RECEIVE_DATA);

}  // namespace coral::msg_type

// The texts of the marquee's notices.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/notices/broadcast_schedule.h"

namespace coral {

// Fills in "{2}" with an argument, and "{2|a/10000}" or "{2:0.00|a*3}" with what is computed from it: a whole number,
// or one in the given format. A placeholder that does not work out is shown without its braces.
std::string ConvertToCustomFormatContent(std::string_view format, const std::vector<std::string>& arguments);

// Nothing, and a logged error, when its content is malformed or its type has no text in the language table.
std::optional<std::string> NoticeText(const kxproto::CLPFMessageBroadcastNtf& broadcast);

}  // namespace coral

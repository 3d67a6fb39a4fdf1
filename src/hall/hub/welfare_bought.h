// What the shop hands the welfare: the purchases of its parts that the recharge-success notice reports.
#pragma once

#include <cstdint>

namespace coral {

// Takes a welfare part's purchase by the notice's content type: false for a type that is none of the welfare's.
bool OnWelfareBought(int32_t content_type);

}  // namespace coral

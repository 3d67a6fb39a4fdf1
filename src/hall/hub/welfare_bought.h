// What the shop hands the welfare: the purchases of its parts that the recharge-success notice reports.
#pragma once

#include <cstdint>

namespace coral {

enum class Purchase : uint8_t;

// Takes a welfare part's purchase; the shop's own items are the shop's.
void OnWelfareBought(Purchase purchase);

}  // namespace coral

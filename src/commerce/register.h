// The shop, the pay screens, the packages, the exchanges, the vault, the agent screens and the gifts.
#pragma once

namespace coral {

void RegisterCommerce();

}  // namespace coral

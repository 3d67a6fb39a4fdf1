// What makes each of the hub's features, defined in that feature's source, in the order in which the hub makes them
// and they start to listen. A new part joins its feature's list in its source; only a new feature comes here.
#pragma once

#include <memory>

namespace coral {

class BaseModule;
class HubParts;

std::unique_ptr<HubParts> MakeGlobalParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeShopParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeMailParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeWelfareParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeTaskParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeGuildParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeGuildBenefitsParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeAccountParts(BaseModule& hub);
std::unique_ptr<HubParts> MakeTradeParts(BaseModule& hub);

}  // namespace coral

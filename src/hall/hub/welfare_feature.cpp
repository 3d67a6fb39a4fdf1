#include "hall/hub/daily_charge_hub.h"
#include "hall/hub/first_charge_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
#include "hall/hub/relief_hub.h"
#include "hall/hub/welfare_hub.h"
#include "hall/hub/welfare_pig_hub.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using WelfareFeature = FeatureHub<HubFeatureSlot::Welfare, WelfareHub, ReliefHub, FirstChargeHub, DailyChargeHub,
                                  WelfarePigHub, InvestGunHub, InvestCostHub>;

WelfareHub& Welfares() { return WelfareFeature::Loaded<WelfareHub>(); }

const WelfareHub* FindWelfares() { return WelfareFeature::Find<WelfareHub>(); }

ReliefHub& Reliefs() { return WelfareFeature::Loaded<ReliefHub>(); }

DailyChargeHub& DailyCharges() { return WelfareFeature::Loaded<DailyChargeHub>(); }

WelfarePigHub& WelfarePigs() { return WelfareFeature::Loaded<WelfarePigHub>(); }

InvestGunHub& InvestGuns() { return WelfareFeature::Loaded<InvestGunHub>(); }

InvestCostHub& InvestCosts() { return WelfareFeature::Loaded<InvestCostHub>(); }

FirstChargeHub& FirstCharges() { return WelfareFeature::Loaded<FirstChargeHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeWelfareParts(BaseModule& hub) { return std::make_unique<WelfareFeature>(hub); }

}  // namespace coral

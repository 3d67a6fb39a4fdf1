#include "hall/hub/hub_parts.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/rank_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/vip_wheel_hub.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using MailFeature = FeatureHub<HubFeatureSlot::Mail, SignInHub, VipWheelHub, RankHub, MailHub>;

RankHub& Ranks() { return MailFeature::Loaded<RankHub>(); }

MailHub& Mails() { return MailFeature::Loaded<MailHub>(); }

SignInHub& SignIns() { return MailFeature::Loaded<SignInHub>(); }

VipWheelHub& VipWheels() { return MailFeature::Loaded<VipWheelHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeMailParts(BaseModule& hub) { return std::make_unique<MailFeature>(hub); }

}  // namespace coral

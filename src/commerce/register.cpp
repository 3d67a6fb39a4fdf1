#include "commerce/register.h"

#include "commerce/pay_agent_ui.h"
#include "commerce/pay_qr_code_ui.h"
#include "commerce/pay_ui.h"
#include "commerce/recharge_ui.h"
#include "commerce/vault_register_ui.h"
#include "commerce/vault_ui.h"
#include "engine/component.h"

namespace coral {

void RegisterCommerce() { RegisterComponents<PayAgentUI, PayQRCodeUI, PayUI, RechargeUI, VaultRegisterUI, VaultUI>(); }

}  // namespace coral

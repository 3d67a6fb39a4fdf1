/*
 * Connects one shared ClientPFResponser as the service that is reached through
 * ClientPFResponserBase.
 */
#include "hall/hub/register.h"

#include <memory>

#include "framework/core/service.h"
#include "hall/hub/client_pf_responser.h"

namespace coral {

void RegisterHallHub() { Service<ClientPFResponserBase>::Connect(std::make_shared<ClientPFResponser>()); }

}  // namespace coral

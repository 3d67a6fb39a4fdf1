#include "account/register.h"

#include "account/net_controller.h"
#include "account/screens/login_ui.h"
#include "account/screens/register_ui.h"
#include "account/screens/style_ui.h"
#include "account/screens/terms_ui.h"
#include "framework/core/service.h"
#include "framework/ui/controller_services.h"
#include "net/errcode_helper.h"

namespace coral {
namespace {

class FacadeForController final : public ControllerRequests {
  void GetDownloadUrl(std::function<void(const std::string&)> on_url) override {
    Net().GetDownloadUrl(std::move(on_url));
  }
  void SendLogoutReq() override { Net().SendLogoutReq(); }
  void SendExitGameReq(std::function<void()> on_left) override { Net().SendExitGameReq(std::move(on_left)); }
  void SendExitSiteReq(int site_id, int reason) override { Net().SendExitSiteReq(site_id, reason); }
  std::string ErrorText(INetProtocol reply) const override {
    return reply.Errcode().value_or(0) == 0 ? "" : ErrcodeHelper::GetText(reply);
  }
};

}  // namespace

void RegisterAccount() {
  RegisterComponents<LoginUI, PrivacyGuidelinesUI, RegisterUI, StyleUI, UserAgreementUI>();
  Service<ControllerRequests>::Connect(std::make_shared<FacadeForController>());
}

}  // namespace coral

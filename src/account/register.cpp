/*
 * Makes the account code reachable through shared registries: one call registers five screens and
 * connects two adapters as services. The adapters hold no state and hand each call on to what
 * Net() returns, so code that knows only the ControllerRequests or INetComponent interface can
 * send requests without the controller's own header.
 */
#include "account/register.h"

#include "account/net_controller.h"
#include "account/screens/login_ui.h"
#include "account/screens/register_ui.h"
#include "account/screens/style_ui.h"
#include "account/screens/terms_ui.h"
#include "framework/core/service.h"
#include "framework/ui/controller_services.h"
#include "net/errcode_helper.h"
#include "net/net_interfaces.h"

namespace coral {
namespace {

class FacadeForController final : public ControllerRequests {
  void GetDownloadUrl(std::function<void(const std::string&)> on_url, std::function<void()> on_failure) override {
    Net().GetDownloadUrl(std::move(on_url), std::move(on_failure));
  }
  void SendLogoutReq() override { Net().SendLogoutReq(); }
  void SendExitGameReq(std::function<void()> on_left) override { Net().SendExitGameReq(std::move(on_left)); }
  void SendExitSiteReq(int site_id, int reason) override { Net().SendExitSiteReq(site_id, reason); }
  // A reply without an error code counts as a success, just as code 0 does, and both give an empty
  // text; only a nonzero code is looked up.
  std::string ErrorText(INetProtocol reply) const override {
    return reply.Errcode().value_or(0) == 0 ? "" : errcode_helper::GetText(reply);
  }
};

// The client's one connection, as the scripts reach it: through the facade, which makes it on first use.
class FacadeConnection final : public INetComponent {
  void AddResponser(std::shared_ptr<INetResponser> responser) override { Real().AddResponser(std::move(responser)); }
  void ConnectWithTimeout(std::string_view ip, int32_t port, int32_t timeout_ms) override {
    Real().ConnectWithTimeout(ip, port, timeout_ms);
  }
  void Disconnect() override { Real().Disconnect(); }
  void Send(const INetProtocol& proto) override { Real().Send(proto); }
  void Send(std::span<const uint8_t> frame) override { Real().Send(frame); }
  void Request(const INetProtocol& proto, const MessageType& reply, ReplyCallback callback, WaitScreen wait) override {
    Real().Request(proto, reply, std::move(callback), wait);
  }
  void ClearWaiting(const MessageType& reply) override { Real().ClearWaiting(reply); }
  bool IsWaiting(const MessageType& reply) const override { return Real().IsWaiting(reply); }
  void Run() override { Real().Run(); }

  // Looks the connection up anew for each call and keeps no reference, so building the adapter in
  // RegisterAccount does not yet touch the controller. Being static, it also serves the const
  // IsWaiting.
  static INetComponent& Real() { return Net().Connection(); }
};

}  // namespace

void RegisterAccount() {
  RegisterComponents<LoginUI, PrivacyGuidelinesUI, RegisterUI, StyleUI, UserAgreementUI>();
  Service<ControllerRequests>::Connect(std::make_shared<FacadeForController>());
  Service<INetComponent>::Connect(std::make_shared<FacadeConnection>());
}

}  // namespace coral

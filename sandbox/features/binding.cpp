/*
 * Ties phones, devices and WeChat identities to accounts, and unties the latter two. The
 * Identities store knows who owns what, while player.phone keeps the account's own number; the
 * handlers that set a phone write both, and they have to stay in step. Each change must pass
 * RequireCode. Changing a phone takes two requests: ProveOldPhone sets a flag in the player's
 * state, and ChangePhone demands it and clears it. Require throws, so a refused request stops
 * before any binding changes.
 */
#include "sandbox/features/binding.h"

#include "sandbox/scrambling.h"

namespace coral::sandbox {
namespace {

constexpr int kWrongCode = 1;
constexpr int kPhoneTaken = 2;
constexpr int kNoPhone = 3;
constexpr int kOldPhoneNotProved = 4;
constexpr int kNotBound = 5;
constexpr int kUnknownType = 6;
constexpr int kAlreadyBound = 7;
constexpr char kZone[] = "86";

// Compares instead of casting, so that a number outside the enum, or that of the phone kind,
// yields no kind and the callers can refuse it.
std::optional<IdentityKind> KindOf(uint8_t type) {
  if (type == static_cast<uint8_t>(IdentityKind::Device)) return IdentityKind::Device;
  if (type == static_cast<uint8_t>(IdentityKind::Wechat)) return IdentityKind::Wechat;
  return std::nullopt;
}

}  // namespace

BindingFeature::BindingFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&BindingFeature::BindState);
  On(&BindingFeature::BindPhone);
  On(&BindingFeature::ProveOldPhone);
  On(&BindingFeature::ChangePhone);
  On(&BindingFeature::Bind);
  On(&BindingFeature::Unbind);
}

void BindingFeature::RequireCode(const std::string& app_key, const std::string& zone, const std::string& phone,
                                 const std::string& code) {
  // Checked first, so that a request with the wrong key or zone does not get as far as using the
  // code. Both failures give the same error.
  Require(app_key == sandbox_.ClientSettings().sms_app_key && zone == kZone, kWrongCode);
  Require(sandbox_.GetIdentities().UseSmsCode(phone, code), kWrongCode);
}

CLPFAccountBindStateAck BindingFeature::BindState(Account& player, const CLPFAccountBindStateReq&) {
  CLPFAccountBindStateAck ack;
  for (const Identity& identity : sandbox_.GetIdentities().OwnedBy(player.user_id)) {
    // A phone is an identity in the store too, but it is not reported here.
    if (identity.kind == IdentityKind::Device || identity.kind == IdentityKind::Wechat) {
      ack.bind_type_array.push_back(static_cast<int8_t>(identity.kind));
    }
  }
  return ack;
}

CLPFAccountPhoneBindAck BindingFeature::BindPhone(Account& player, const CLPFAccountPhoneBindReq& request) {
  Identities& identities = sandbox_.GetIdentities();
  // Keeps to one phone for an account and one account for a phone: it refuses a player who already
  // has a number as well as a number that is already known.
  Require(player.phone.empty() && !identities.HasPhone(request.phone), kPhoneTaken);
  RequireCode(request.sms_app_key, request.sms_zone, request.phone, request.sms_code);
  identities.SetPassword(request.phone, request.password);
  identities.Bind({IdentityKind::Phone, request.phone}, player.user_id);
  player.phone = request.phone;
  return {};
}

CLPFAccountPhoneChange1Ack BindingFeature::ProveOldPhone(Account& player, const CLPFAccountPhoneChange1Req& request) {
  // Without the check for an empty phone, an account that has none would match a request that
  // names none.
  Require(!player.phone.empty() && request.phone == player.phone, kNoPhone);
  RequireCode(request.sms_app_key, request.sms_zone, request.phone, request.sms_code);
  player.State<PhoneChange>().old_proved = true;
  return {};
}

CLPFAccountPhoneChange2Ack BindingFeature::ChangePhone(Account& player, const CLPFAccountPhoneChange2Req& request) {
  Require(player.State<PhoneChange>().old_proved, kOldPhoneNotProved);
  Identities& identities = sandbox_.GetIdentities();
  Require(!identities.HasPhone(request.new_phone), kPhoneTaken);
  RequireCode(request.sms_app_key, request.sms_zone, request.new_phone, request.sms_code);
  // Needs the old number as well as the new one, so player.phone may be overwritten only after
  // this call.
  identities.ChangePhone(player.phone, request.new_phone);
  player.phone = request.new_phone;
  // One proof is good for one change. The next change needs a code sent to the number that was
  // just set.
  player.State<PhoneChange>().old_proved = false;
  return {};
}

CLPFAccountUniformBindAck BindingFeature::Bind(Session& session, const CLPFAccountUniformBindReq& request) {
  Account& player = session.Player();
  const auto kind = KindOf(request.type);
  Require(kind.has_value(), kUnknownType);
  Require(!player.phone.empty() && request.phone == player.phone, kNoPhone);
  RequireCode(request.sms_app_key, request.sms_zone, request.phone, request.sms_code);
  // The token comes scrambled from the client. Both the lookup and the binding below use the
  // unscrambled one, so they mean the same identity.
  const Identity identity{
      *kind, Unscramble(request.token, sandbox_.ClientSettings().scrambler_key, sandbox_.ClientSettings())};
  // Any owner counts, this player included, so binding the same identity a second time is refused.
  Require(!sandbox_.GetIdentities().OwnerOf(identity), kAlreadyBound);
  sandbox_.GetIdentities().Bind(identity, player.user_id);
  return {};
}

CLPFAccountUniformUnbindAck BindingFeature::Unbind(Account& player, const CLPFAccountUniformUnbindReq& request) {
  const auto kind = KindOf(request.type);
  Require(kind.has_value(), kUnknownType);
  Require(!player.phone.empty() && request.phone == player.phone, kNoPhone);
  bool bound = false;
  for (const Identity& identity : sandbox_.GetIdentities().OwnedBy(player.user_id)) bound |= identity.kind == *kind;
  // Comes before the code, so that a request with nothing to unbind does not use it.
  Require(bound, kNotBound);
  RequireCode(request.sms_app_key, request.sms_zone, request.phone, request.sms_code);
  sandbox_.GetIdentities().Unbind(*kind, player.user_id);
  return {};
}

}  // namespace coral::sandbox

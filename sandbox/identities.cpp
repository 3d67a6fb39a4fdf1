/*
 * Keeps in memory who owns each identity, along with the phone accounts' password digests, tokens
 * and SMS codes. For a phone, SetPassword makes the account, IssueToken trades the password for a
 * token, Recognise turns the token back into the phone's identity, and OwnerOf finds the account
 * that Bind gave it. One mutex guards all of this state. It is not recursive, so a public method
 * must not call another one that locks.
 */
#include "sandbox/identities.h"

#include "platform/digest.h"

namespace coral::sandbox {
namespace {

constexpr char kOpenIdPrefix[] = "wx-";
constexpr int kSmsCodeDigits = 6;
constexpr int kTokenDigits = 32;

template <class Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? std::nullopt : std::optional(found->second);
}

// Does nothing when the key is missing, and overwrites what the new key already had.
template <class Map>
void Rekey(Map& map, const typename Map::key_type& key, const typename Map::key_type& new_key) {
  if (auto entry = map.extract(key)) map[new_key] = std::move(entry.mapped());
}

}  // namespace

std::optional<Identity> Identities::Recognise(IdentityKind kind, const std::string& credential) const {
  const std::lock_guard lock(mutex_);
  switch (kind) {
    case IdentityKind::Device:
      // A device's id is its own credential, so anything but an empty one is accepted.
      if (!credential.empty()) return Identity{kind, credential};
      break;
    case IdentityKind::Phone:
      if (const auto phone = Lookup(phones_by_token_, credential)) return Identity{kind, *phone};
      break;
    case IdentityKind::Wechat:
      // The client keeps an open id for good, so one from an earlier run of the sandbox has to work too.
      if (credential.starts_with(kOpenIdPrefix)) return Identity{kind, credential};
      break;
  }
  return std::nullopt;
}

// The same code gives the same id each time. It touches no shared state and so needs no lock.
std::string Identities::OpenIdFor(const std::string& authorisation_code) {
  return kOpenIdPrefix + Md5Hex(authorisation_code);
}

std::optional<int32_t> Identities::OwnerOf(const Identity& identity) const {
  const std::lock_guard lock(mutex_);
  return Lookup(owners_, identity);
}

std::vector<Identity> Identities::OwnedBy(int32_t user_id) const {
  const std::lock_guard lock(mutex_);
  std::vector<Identity> owned;
  for (const auto& [identity, owner] : owners_) {
    if (owner == user_id) owned.push_back(identity);
  }
  return owned;
}

void Identities::Bind(const Identity& identity, int32_t user_id) {
  const std::lock_guard lock(mutex_);
  owners_[identity] = user_id;
}

void Identities::Unbind(IdentityKind kind, int32_t user_id) {
  const std::lock_guard lock(mutex_);
  std::erase_if(owners_, [&](const auto& entry) { return entry.first.kind == kind && entry.second == user_id; });
}

bool Identities::HasPhone(const std::string& phone) const {
  const std::lock_guard lock(mutex_);
  return password_digests_.contains(phone);
}

void Identities::SetPassword(const std::string& phone, const std::string& password) {
  const std::lock_guard lock(mutex_);
  password_digests_[phone] = Md5Hex(password);
}

void Identities::ChangePhone(const std::string& phone, const std::string& new_phone) {
  const std::lock_guard lock(mutex_);
  Rekey(password_digests_, phone, new_phone);
  Rekey(owners_, {IdentityKind::Phone, phone}, {IdentityKind::Phone, new_phone});
  // Tokens issued before the change go on working and now stand for the new number. A pending SMS
  // code stays with the old one.
  for (auto& [token, holder] : phones_by_token_) {
    if (holder == phone) holder = new_phone;
  }
}

std::optional<std::string> Identities::IssueToken(const std::string& phone, const std::string& password) {
  const std::lock_guard lock(mutex_);
  // An unknown phone looks up as nothing, which equals no digest, so it fails just like a wrong
  // password.
  if (Lookup(password_digests_, phone) != Md5Hex(password)) return std::nullopt;
  const std::string token = RandomDigits(kTokenDigits);
  phones_by_token_[token] = phone;
  return token;
}

void Identities::SendSmsCode(const std::string& phone) {
  const std::lock_guard lock(mutex_);
  last_sms_code_ = sms_codes_[phone] = RandomDigits(kSmsCodeDigits);
  // Runs with the mutex held, so the sender must not call back into this object.
  if (send_sms_) send_sms_(phone, last_sms_code_);
}

bool Identities::UseSmsCode(const std::string& phone, const std::string& code) {
  const std::lock_guard lock(mutex_);
  // A wrong code leaves the right one usable, as the erase is reached only on a match. With no
  // code pending, even an empty string fails.
  return Lookup(sms_codes_, phone) == code && sms_codes_.erase(phone) > 0;
}

std::string Identities::LastSmsCode() const {
  const std::lock_guard lock(mutex_);
  return last_sms_code_;
}

// The caller must hold the mutex, because random_ is shared.
std::string Identities::RandomDigits(int count) {
  std::string digits(count, '0');
  for (char& digit : digits) digit = static_cast<char>(random_.Range('0', '9' + 1));
  return digits;
}

}  // namespace coral::sandbox

/*
 * Checks the form of a vault password and encodes it for the requests, without keeping it
 * anywhere.
 */
#include "commerce/vault_password.h"

#include <algorithm>

#include "framework/ui/screen_kit.h"

namespace coral::vault_password {
namespace {

constexpr size_t kDigits = 6;

}  // namespace

bool Valid(std::string_view password) {
  // The length is compared first, so an empty text fails although all_of accepts an empty range.
  return password.size() == kDigits && std::ranges::all_of(password, [](char c) { return c >= '0' && c <= '9'; });
}

bool Accepts(std::string_view password, std::string_view complaint) {
  const bool valid = Valid(password);
  if (!valid) Toast(std::string(complaint));
  return valid;
}

std::string Scrambled(std::string_view password) { return vorn_helper::CA3Encode(password); }

}  // namespace coral::vault_password

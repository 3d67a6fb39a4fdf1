/*
 * Judges a text by the rule's own mask and length limits, and toasts only on refusal.
 */
#include "account/input_rule.h"

#include "framework/ui/game_controller.h"

namespace coral {

bool InputRule::Accepts(std::string_view text) const {
  const bool valid = character_verify_helper::CheckValidWithLength(text, mask, min_length, max_length);
  if (!valid) Toast(complaint);
  return valid;
}

}  // namespace coral

// What the lobby asks of the hub's parts whose headers five other screens and tests read already: the vault's
// password, the month card, the guild button and the guide. Each is declared here apart from its part's class and
// defined in that part's feature source, so that a new member of those parts does not rebuild the lobby. The lobby
// calls the other parts it uses itself.
#pragma once

#include <cstdint>

namespace coral::lobby {

// Whole days left on the month card, 0 or less without one.
int32_t MonthCardDays();

// The vault: its password is forgotten as the lobby opens, and the button opens the register screen while it has none.
void ForgetVaultPassword();
bool HasVaultPassword();
// The guild button: the own guild, or the list to find one.
void OpenGuild();
// The guide's step once the first package was fetched.
void CheckFishingGuide(int32_t step);

}  // namespace coral::lobby

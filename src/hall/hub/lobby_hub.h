// What the lobby asks of the hub's parts that other screens use too: its queries, its red dots and the buttons that
// reach a part. Each is declared here apart from its part's class and defined in that part's feature source, so that
// a new member of a part rebuilds the lobby only when the lobby comes to call it.
#pragma once

#include <cstdint>

namespace coral::lobby {

// The queries the lobby sends as it opens, whose replies light its red dots.
void AskSignIn();
void AskLuckyNumber();
void AskInvestments();
// The bindings, asked for on the first entry into the hall.
void AskBindings();

// The welfare's red dot: today's sign-in not done yet, once the sign-in query has answered.
bool SignInDue();
// The welfare's red dot: the lucky number has a draw or a reward waiting.
bool LuckyNumberDue();
// The investments' red dot: both answered, and either has a reward to fetch.
bool InvestmentDue();
// Whole days left on the month card, 0 or less without one.
int32_t MonthCardDays();
// Relief-gold fetches left today.
int32_t ReliefLeft();

// The vault: its password is forgotten as the lobby opens, and the button opens the register screen while it has none.
void ForgetVaultPassword();
bool HasVaultPassword();
// The guild button: the own guild, or the list to find one.
void OpenGuild();
// The exchange-card button asks for the count of the player's cards.
void AskExchangeCards();
// The guide's step once the first package was fetched.
void CheckFishingGuide(int32_t step);

}  // namespace coral::lobby

/*
 * Lets the player turn warheads of one kind into the next at a fixed rate, or split them back.
 * cur_page_ says which way the trade goes and item_index_ which pair of kinds it concerns; Redraw
 * rebuilds the screen from these two and the player's holdings. The input handlers cap the typed
 * count and preview the result, and OnConfirm reads the field again and sends the request. The
 * server's answer leads back to Redraw, which shows the new holdings and clears the field.
 */
#include "activities/warhead_compose_ui.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "account/game_player.h"
#include "activities/trade_rules.h"
#include "base/format.h"
#include "content/tables/global_tables.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/claim_hub.h"
#include "hall/hub/global_row.h"

namespace coral {
namespace {

constexpr int32_t kWarheadId = 1;
// Read together with the list below by one index: pair 0 composes 6 into 7 and splits 7 into 6.
// Both lists must stay in step.
constexpr int32_t kComposeSubIds[WarheadComposeUI::kPairs] = {6, 7, 8};
constexpr int32_t kDecomposeSubIds[WarheadComposeUI::kPairs] = {7, 8, 9};
constexpr int32_t kComposeAction = 1;
constexpr int32_t kDecomposeAction = 2;

int64_t HeldOf(int32_t sub_id) { return Controller().player->ItemCount({kWarheadId, sub_id}); }

}  // namespace

int32_t WarheadComposeUI::ComposeSubId() const { return kComposeSubIds[item_index_]; }
int32_t WarheadComposeUI::DecomposeSubId() const { return kDecomposeSubIds[item_index_]; }

void WarheadComposeUI::OnStart() {
  Listen(msg_type::CLIENT_WARHEAD_EXCHANGE_ACK, &WarheadComposeUI::Redraw);
  for (const Ref<Node>& toggle : Child("ToggleGroup").Children()) OnClick(*toggle, &WarheadComposeUI::OnPage);
  OnClick("BtnComposeUp", [this] { OnStep(kCompose, 1); });
  OnClick("BtnComposeDown", [this] { OnStep(kCompose, -1); });
  OnClick("BtnDecomposeUp", [this] { OnStep(kDecompose, 1); });
  OnClick("BtnDecomposeDown", [this] { OnStep(kDecompose, -1); });
  OnClick("btnEnsure", &WarheadComposeUI::OnConfirm, kLockSelfClick);
  OnTextChanged("InputCompose", &WarheadComposeUI::OnComposeInput);
  OnTextChanged("InputDecompose", &WarheadComposeUI::OnDecomposeInput);
  // Read before any input is handled, because the previews and OnConfirm all depend on it.
  factor_ = HallGlobal().WarheadExchangeFactor;
  SetText("TextFactor", Format("{0} : 1", factor_));
  Redraw();
}

void WarheadComposeUI::Redraw() {
  ShowItemIcon(Image("ImgCompose"), {kWarheadId, ComposeSubId()});
  ShowItemIcon(Image("ImgDecompose"), {kWarheadId, DecomposeSubId()});
  if (cur_page_ == kCompose) {
    ShowItemIcon(Image("ImgCurWarheadContain"), {kWarheadId, ComposeSubId()});
    SetText("TextCurWarheadContain", HeldOf(ComposeSubId()));
    InputField("InputCompose").SetText("");
    // The other column holds the preview, which would otherwise still show the result of the count
    // just cleared.
    SetText("TextDecompose", "0");
  } else if (cur_page_ == kDecompose) {
    ShowItemIcon(Image("ImgCurWarheadContain"), {kWarheadId, DecomposeSubId()});
    SetText("TextCurWarheadContain", HeldOf(DecomposeSubId()));
    InputField("InputDecompose").SetText("");
    SetText("TextCompose", "0");
  }
  // Each column has a field and a text in the same role; the current page's column takes input and
  // the other shows the result.
  Show("InputCompose", cur_page_ == kCompose);
  Show("TextCompose", cur_page_ != kCompose);
  Show("InputDecompose", cur_page_ == kDecompose);
  Show("TextDecompose", cur_page_ != kDecompose);
}

void WarheadComposeUI::OnPage() {
  const int page = OnToggleIndex("ToggleGroup");
  // A tap on the page already open keeps the chosen pair and the typed count.
  if (page == cur_page_) return;
  cur_page_ = page;
  item_index_ = 0;
  Redraw();
}

void WarheadComposeUI::OnStep(int column, int step) {
  // Both columns have arrows, but just those of the current page's column move the pair.
  if (column != cur_page_) return;
  // The pairs form a ring: from pair 0 a step of -1 leads to pair 2.
  item_index_ = trade_rules::Wrapped(item_index_, step, kPairs);
  Redraw();
}

void WarheadComposeUI::OnComposeInput() {
  const auto typed = ParseTypedInt64(InputField("InputCompose").Text());
  // Text that does not parse leaves the field and the preview as they are.
  if (!typed) return;
  const int64_t capped = trade_rules::Capped(*typed, HeldOf(ComposeSubId()));
  // Written back only when the cap changed it, so if setting the text calls this handler again,
  // the second pass finds nothing to change and ends.
  if (capped != *typed) InputField("InputCompose").SetText(std::to_string(capped));
  // The field keeps a count that is no multiple of the rate: at a rate of 5, 17 stays typed, 3 is
  // previewed, and OnConfirm sends 15.
  SetText("TextDecompose", trade_rules::Composed(capped, factor_));
}

void WarheadComposeUI::OnDecomposeInput() {
  const auto typed = ParseTypedInt64(InputField("InputDecompose").Text());
  if (!typed) return;
  const int64_t capped = trade_rules::Capped(*typed, HeldOf(DecomposeSubId()));
  if (capped != *typed) InputField("InputDecompose").SetText(std::to_string(capped));
  // Splitting multiplies: 4 warheads at a rate of 5 preview 20.
  SetText("TextCompose", trade_rules::Decomposed(capped, factor_));
}

void WarheadComposeUI::OnConfirm() {
  // A count below the rate goes out as 0, and the server says why it is refused.
  if (cur_page_ == kCompose) {
    const auto typed = ParseTypedInt64(InputField("InputCompose").Text());
    // The rate is checked here too, since composing has no meaning at a rate of 0 or less. The
    // upper limit is not applied again: the input handler has already capped the field.
    if (!typed || *typed < 0 || factor_ <= 0) return;
    return Claims().SendWarheadExchangeReq(kWarheadId, ComposeSubId(), trade_rules::ComposeCount(*typed, factor_),
                                           kComposeAction);
  }
  if (cur_page_ == kDecompose) {
    const auto typed = ParseTypedInt64(InputField("InputDecompose").Text());
    if (!typed || *typed < 0) return;
    // Sent as typed, without rounding, because every single warhead can be split.
    Claims().SendWarheadExchangeReq(kWarheadId, DecomposeSubId(), *typed, kDecomposeAction);
  }
}

}  // namespace coral

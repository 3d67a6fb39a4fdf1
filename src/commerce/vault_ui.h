// The vault: gold and warheads moved from the bag into the vault, back out, or from the vault to another player, whose
// id is checked first; the latest movements; and the change of the vault password.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "commerce/vault_rules.h"
#include "content/tables/item_info.h"
#include "framework/ui/base_ui.h"

namespace coral {

struct NicknameAnswered;

class VaultUI final : public BaseUI {
 public:
  static constexpr int kStorePage = vault_rules::kStorePage;
  static constexpr int kFetchPage = vault_rules::kFetchPage;
  static constexpr int kSendPage = vault_rules::kSendPage;
  static constexpr int kLogPage = 3;
  static constexpr int kPasswordPage = 4;

 private:
  void OnStart() override;

  void OnToggle(int page);
  void OnTypeToggle(int kind);
  void SetMainRect(int page);
  void InitVaultView();
  void OnMainInputValueChanged(const std::string& text);
  void OnMainSliderValueChanged(float value);
  // The counts as they would be after moving that amount.
  void ShowPending(int64_t amount);
  int64_t Limit() const;
  void OnClickMainConfirm();
  void OnClickSendCheck();
  void OnNicknameQueryAck(const NicknameAnswered& answer, const Message& message);
  void DropReceiver();
  void OnBankItemSendAck();
  void OnBankItemLogQueryAck();
  void OnClickPasswordConfirm();
  void OnPasswordChanged();

  static constexpr std::array<ItemKey, 4> kKinds = {kGoldItem, kSilverWarheadItem, kGoldenWarheadItem,
                                                    kPurpleWarheadItem};

  int cur_type_ = 0;
  int cur_page_ = kStorePage;
  int64_t target_in_vault_ = 0;
  int64_t target_out_vault_ = 0;
  int64_t tmp_in_vault_ = 0;
  int64_t tmp_out_vault_ = 0;
  int64_t min_send_amount_ = 0;
  // The receiver: the id whose nickname was asked for, and the one that the answer confirmed.
  std::optional<int32_t> queried_send_id_;
  std::optional<int32_t> checked_send_id_;
  // While the code sets one amount control from the other, neither handles the change.
  bool syncing_ = false;
};

}  // namespace coral

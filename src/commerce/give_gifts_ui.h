// Gifts of gold to another player by id: a count for each gift, their total, the check that the receiver exists, a
// confirmation of exactly what is sent, and the record of what was sent, from which a businessman can take back gifts
// not yet fetched.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/shop_tables.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/lists/dynamic_infinity_item.h"
#include "net/protocol/platform/mail.h"

namespace coral {

struct NicknameAnswered;

class GiveGiftsUI final : public BaseUI {
 public:
  // The counts a gift's field holds: nine digits stay within the request's 32 bits.
  static constexpr int kCountDigits = 9;

  // The gold of a gift: the count of its first item.
  static int64_t ValueOf(const TMailGift& gift);
  // The counts kept under "Gifts_1" and on in the preferences, put into the fields.
  void SetGiftsLocalData();
  void Refresh();

 private:
  struct Entry {
    std::shared_ptr<TMailGift> gift;
    Ref<Node> node;
  };
  // What the confirmation names: the receiver, the gifts and their total.
  struct Pending {
    int32_t user_id = 0;
    std::vector<kxproto::CLPFMailGiftData> gifts;
  };

  void OnStart() override;
  void OnGiftIconClick(size_t index);
  void OnItemInputValueChanged();
  void OnInputEndEdit();
  void OnBtnGivesClick();
  void OnBtnOK(const Pending& pending);
  void OnPlayerNicknameQuery(const NicknameAnswered& answer, const Message& message);
  void DropReceiver();
  void DrawBalance();
  void DrawTotal();
  ui::InputField& CountField(const Entry& entry) const;

  std::vector<Entry> entries_;
  // Gift id and count, in the order of the entries, for positive counts only.
  std::vector<std::pair<int32_t, int32_t>> give_gifts_;
  int64_t total_ = 0;
  std::string nick_name_;
  // The id whose nickname was asked for, and the one that the answer confirmed.
  std::optional<int32_t> queried_id_;
  std::optional<int32_t> checked_id_;
};

// One gift of the record.
class GiftLogItemCtrl final : public ListCell<kxproto::CLPFMailGiftLogInfo> {
  void OnAwake() override;
  void Draw(const kxproto::CLPFMailGiftLogInfo& log) override;
  void OnGiftRecallAck(const Message& message);

  int64_t record_number_ = 0;
};

}  // namespace coral

// The agent's screen: the promotion link as text and QR code, the rebates, the recruited accounts by level, their list
// five to a page, and for one of them a fold-out of their recharges, loaded ten at a time as it is scrolled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commerce/agency_rules.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/panel.h"
#include "net/protocol/platform/agent.h"

namespace coral {

// One recruited account of the list. A tap opens the account that the row shows.
class AgencyItem final : public Panel {
 public:
  using OnClick = std::function<void(const kxproto::CLPFAgentContributionInfo&)>;

  void SetData(const kxproto::CLPFAgentContributionInfo& info);
  void AddClickListener(OnClick on_click, int index);

 private:
  std::optional<kxproto::CLPFAgentContributionInfo> data_;
  OnClick on_click_;
  int index_ = 0;
};

// The recharges of one recruited account.
class AgencyFolder final : public Panel {
 public:
  static constexpr int kRecordsPerPage = agency_rules::kRecordsPerPage;

  void Set(int32_t user_id, const std::string& user_name);

 private:
  void OnAwake() override;
  void OnScrolled(float vertical_position);
  void OnAgentQueryUserAck();

  int32_t user_id_ = 0;
  size_t shown_ = 0;
  bool is_waiting_response_ = false;
  bool at_end_ = false;
};

class AgencyUI final : public BaseUI {
 public:
  static constexpr int kRowsPerPage = agency_rules::kRowsPerPage;
  static constexpr int kRowsPerServerPage = agency_rules::kRowsPerServerPage;

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnAgentQueryInfoAck();
  void InitView();
  void OnBtnCopy();
  void OnBtnCheck();
  void OnBtnDir(int32_t direction);
  void OnAgentQuerySubListAck();
  void OnAgentQuerySubAmountAck();
  void OnItemClick(const kxproto::CLPFAgentContributionInfo& info);
  std::string Link() const;

  int32_t cur_page_ = 0;
  bool is_waiting_response_ = false;
};

}  // namespace coral

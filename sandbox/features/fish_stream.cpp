/*
 * Plans which fish enter a room and when, from the fish and path tables read once in the
 * constructor. On each tick TideBegins has to be called before Due; Due then sends the pending
 * tide, or works off the groups that have fallen due and adds bonus and summoned fish to them.
 * Groups, tides and bonus fish each have a next time in milliseconds that moves on as they are
 * sent. Fish ids come from the caller's counter, which every made fish raises by one.
 */
#include "sandbox/features/fish_stream.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "content/tables/fish_tables.h"
#include "content/tables/room_tables.h"
#include "net/protocol/room/room_records.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

// The fish swim on after the notice, so that a client sees them arrive.
constexpr int64_t kBirthDelayMs = 500;
constexpr int32_t kShoalMin = 4;
// The end is exclusive, as in every Range call here, so a shoal has 4 to 7 fish.
constexpr int32_t kShoalEnd = 8;
constexpr int64_t kShoalSpacingMs = 350;
constexpr int32_t kShoalSpread = 70;
constexpr double kShoalChance = 0.3;
constexpr int32_t kTideRows = 7;
constexpr int32_t kTideRowSpacing = 120;
constexpr int32_t kTideFishPerRow = 5;
constexpr int64_t kTideSpacingMs = 900;
constexpr int64_t kFirstTideAfterMs = 90'000;
constexpr int32_t kMsPerSecond = 1'000;

struct KindRule {
  EnumFishType type;
  int32_t weight;
  double speed;
};
// The small fish are many and quick, the big ones rare and slow.
constexpr KindRule kKindRules[] = {{EnumFishType::Small, 12, 190},
                                   {EnumFishType::Midle, 5, 150},
                                   {EnumFishType::Big, 2, 120},
                                   {EnumFishType::Gold, 1, 130}};
constexpr int32_t kSpecialFishServerType = 4;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

FishStream::FishStream(const TableSet& tables, Random& random, int64_t now_ms)
    : random_(random),
      next_group_ms_(now_ms),
      next_tide_ms_(now_ms + kFirstTideAfterMs),
      next_bonus_ms_(now_ms + kBonusEveryMs) {
  for (const auto& row : tables.Get<TFish>().Rows()) {
    // A kind without a positive multiple can neither pay nor have a catch chance, which is worked
    // out by dividing by the multiple.
    if (row->FishTypeServer == kSpecialFishServerType || row->Multiple <= 0) continue;
    for (const KindRule& rule : kKindRules) {
      if (row->FishType == rule.type)
        kinds_.push_back({row->Id, row->Multiple, rule.weight, rule.type == EnumFishType::Small, rule.speed,
                          rule.type == EnumFishType::Gold});
    }
  }
  const auto& way_points = tables.Get<TPathWayPoints>();
  for (const auto& row : tables.Get<TPathName>().Rows()) {
    const auto points = way_points.FirstWhere([&](const TPathWayPoints& path) { return path.key == row->name; });
    if (!points || points->points.empty() || points->length <= 0) continue;
    const WayPoint& first = points->points.front();
    const WayPoint& last = points->points.back();
    const Route route{row->Id, points->length, std::abs(last.y - first.y) > std::abs(last.x - first.x)};
    if (StartsWith(row->name, "Swim_")) swims_.push_back(route);
    if (StartsWith(row->name, "Shoal_")) shoals_.push_back(route);
    if (StartsWith(row->name, "Tide_")) tides_.push_back(route);
  }
  if (kinds_.empty() || swims_.empty()) throw std::runtime_error("sandbox: the fish tables have no fish or swim paths");
  if (shoals_.empty()) shoals_ = swims_;
}

void FishStream::Summon(int32_t config_id, int32_t multiple) {
  // A kind of no weight is never picked by chance, but is known to the catches.
  if (MultipleOf(config_id) == 0) kinds_.push_back({config_id, multiple, 0, false, kKindRules[2].speed});
  summoned_.push_back(config_id);
}

int32_t FishStream::MultipleOf(int32_t config_id) const {
  for (const Kind& kind : kinds_) {
    if (kind.config_id == config_id) return kind.multiple;
  }
  return 0;
}

int32_t FishStream::TideLeftMs(int64_t now_ms) const {
  return static_cast<int32_t>(std::max<int64_t>(0, tide_end_ms_ - now_ms));
}

bool FishStream::TideBegins(int64_t now_ms) {
  // Tides are laid out on pairs of paths, so with fewer than two the room never has one.
  if (tides_.size() < 2 || now_ms < next_tide_ms_) return false;
  next_tide_ms_ = now_ms + kTideEveryMs;
  tide_end_ms_ = now_ms + kTideMs;
  tide_pending_ = true;
  return true;
}

std::vector<CLFRFishAppearInfo> FishStream::Due(int64_t now_ms, int32_t& next_id) {
  std::vector<CLFRFishAppearInfo> fish;
  if (std::exchange(tide_pending_, false)) AddTide(now_ms + kBirthDelayMs, next_id, fish);
  if (InTide(now_ms)) {
    // Moving the next group to the end of the tide keeps the pause from piling up groups that
    // would all be sent at once afterwards.
    next_group_ms_ = tide_end_ms_;
    return fish;
  }
  while (next_group_ms_ <= now_ms) {
    // After a late call the missed groups are made up for together. If the next group was due
    // 3,000 ms ago, the loop runs for -3,000, -1,600 and -200, and all three start 500 ms from
    // now.
    const int64_t birth = std::max(next_group_ms_, now_ms) + kBirthDelayMs;
    if (random_.Chance(kShoalChance)) {
      AddShoal(birth, next_id, fish);
    } else {
      AddSingle(birth, next_id, fish);
    }
    if (birth >= next_bonus_ms_) {
      fish.push_back(Make(next_id++, PickBonusKind(), random_.Pick(swims_), birth, 0, 0));
      next_bonus_ms_ = birth + kBonusEveryMs;
    }
    // The exchange empties the list, so a summoned fish goes out with the first group of this call
    // and not with later ones. Summon has made sure that its kind is in kinds_, so the search
    // finds it.
    for (const int32_t config_id : std::exchange(summoned_, {})) {
      const auto kind = std::ranges::find(kinds_, config_id, &Kind::config_id);
      fish.push_back(Make(next_id++, *kind, random_.Pick(swims_), birth, 0, 0));
    }
    next_group_ms_ += kGroupEveryMs;
  }
  return fish;
}

const FishStream::Kind& FishStream::PickKind(bool small_only) {
  const auto allowed = [&](const Kind& kind) { return kind.small || !small_only; };
  int32_t total = 0;
  for (const Kind& kind : kinds_) total += allowed(kind) ? kind.weight : 0;
  // Walks the weights until the draw is used up. With weights 12, 5, 2 and 1 the draw is 0 to 19;
  // a draw of 13 leaves 1 after the first kind and falls below 0 at the second.
  int32_t pick = random_.Range(0, total);
  for (const Kind& kind : kinds_) {
    if (allowed(kind) && (pick -= kind.weight) < 0) return kind;
  }
  return kinds_.front();
}

CLFRFishAppearInfo FishStream::Make(int32_t id, const Kind& kind, const Route& route, int64_t birth_ms,
                                    int32_t offset_x, int32_t offset_y) {
  // Length over speed gives seconds: 1,900 units at 190 a second take 10 s, so stop_time is 10,000
  // ms after birth.
  const auto swim_ms = static_cast<int64_t>(route.length / kind.speed * kMsPerSecond);
  return {.fish_id = id,
          .config_id = kind.config_id,
          .start_time = static_cast<uint64_t>(birth_ms),
          .stop_time = static_cast<uint64_t>(birth_ms + swim_ms),
          .path_id = route.path_id,
          .offset_x = offset_x,
          .offset_y = offset_y};
}

CLFRFishAppearInfo FishStream::One(int32_t config_id, double speed, int64_t now_ms, int32_t& next_id) {
  const Kind kind{config_id, 0, 0, false, speed};
  return Make(next_id++, kind, random_.Pick(swims_), now_ms + kBirthDelayMs, 0, 0);
}

const FishStream::Kind& FishStream::PickBonusKind() {
  std::vector<const Kind*> bonus;
  for (const Kind& kind : kinds_) {
    if (kind.bonus) bonus.push_back(&kind);
  }
  return bonus.empty() ? PickKind(false) : *random_.Pick(bonus);
}

void FishStream::AddSingle(int64_t birth_ms, int32_t& next_id, std::vector<CLFRFishAppearInfo>& fish) {
  const Kind& kind = PickKind(false);
  // A bonus fish picked by chance counts too and puts off the one that Due would add.
  if (kind.bonus) next_bonus_ms_ = birth_ms + kBonusEveryMs;
  fish.push_back(Make(next_id++, kind, random_.Pick(swims_), birth_ms, 0, 0));
}

void FishStream::AddShoal(int64_t birth_ms, int32_t& next_id, std::vector<CLFRFishAppearInfo>& fish) {
  const Kind& kind = PickKind(true);
  const Route& route = random_.Pick(shoals_);
  const int32_t size = random_.Range(kShoalMin, kShoalEnd);
  for (int32_t i = 0; i < size; ++i) {
    const int32_t spread_y = random_.Range(-kShoalSpread, kShoalSpread + 1);
    fish.push_back(Make(next_id++, kind, route, birth_ms + i * kShoalSpacingMs, 0, spread_y));
  }
}

void FishStream::AddTide(int64_t birth_ms, int32_t& next_id, std::vector<CLFRFishAppearInfo>& fish) {
  // Draws the even index of a pair; with five tide paths that is 0 or 2, and the odd one at the
  // end is left out. Rows then alternate between the two paths.
  const size_t pair = 2 * static_cast<size_t>(random_.Range(0, static_cast<int>(tides_.size() / 2)));
  const Kind& kind = PickKind(true);
  for (int32_t row = 0; row < kTideRows; ++row) {
    const Route& route = tides_[pair + static_cast<size_t>(row % 2)];
    // Centres the seven rows on the path: row 0 is at -360, row 3 at 0 and row 6 at 360.
    const int32_t offset = (row - kTideRows / 2) * kTideRowSpacing;
    // A vertical tide spreads its rows across, a horizontal one up and down.
    const bool vertical = route.vertical;
    for (int32_t i = 0; i < kTideFishPerRow; ++i) {
      fish.push_back(
          Make(next_id++, kind, route, birth_ms + i * kTideSpacingMs, vertical ? offset : 0, vertical ? 0 : offset));
    }
  }
}

}  // namespace coral::sandbox

// The tables of what swims: fish, world bosses, the handbook, special kills and the treasure game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"
#include "content/tables/table_helper.h"

namespace coral {

enum class EnumFishType { None, Small, Midle, Big, Special, Gold, Boss };
enum class EnumFishSecType { None, Combine, King };
// The pages of the handbook.
enum class EnumFishPicType { Common = 1, Bonus, Special };
// How loudly a paying catch is celebrated.
enum class EnumFishEffect { Common, Roulette, Rich, Zillionaire };

// clang-format off

// What a fish may say once in its life. A talk id n stands for the language key "FishTalk_n".
struct FishIdleTalk {
  CORAL_FIELDS(
    (double, probability)
    (int32_t, mode)  // 1: after a random part of its life, otherwise at once
    (double, seconds)
    (std::vector<int32_t>, talk_ids)
  )
};

// What a fish may say when it is hit.
struct FishHitTalk {
  CORAL_FIELDS(
    (double, probability)
    (double, min_interval)  // seconds
    (double, seconds)
    (std::vector<int32_t>, talk_ids)
  )
};

struct TFish {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Name)
    (int32_t, DieWithKey)
    (EnumFishType, FishType)
    (EnumFishSecType, FishSecType)
    (int32_t, FishTypeServer)  // 4: a hit also reports the fish nearby
    (std::vector<int32_t>, FishRelatedIds)
    (std::string, Model)  // the template is "Fish/" + Model
    (int32_t, TheOne)  // 1: a unique boss
    (std::vector<int32_t>, BirthDelay)  // empty, or milliseconds until [its notice, its object]
    (int32_t, Rotate)  // 1 side-on, 2 facing the player, 3 posed, otherwise along its path
    (int32_t, Multiple)
    (int32_t, ShowMultiple)
    (std::vector<int32_t>, MultipleRange)  // [lowest, highest]
    (int32_t, MultipleView)  // 0 hidden, 1 the multiple, 2 a mini-game, 3 the range
    (int32_t, WarheadRemove)  // 1: a warhead can take it
    (int32_t, DieWithDril)
    (int32_t, DieWithLaser)
    (ValueList, Drop)  // a turntable: [[_, [[multiple, ...], ...], [[decimal ratio, ...], ...]]]
    (std::string, DieVoice)  // the sound is "AudioPrefab/" + DieVoice
    (EnumFishPicType, PicType)
    (std::vector<int32_t>, IsHide)  // rooms whose handbook leaves it out
    (std::string, FishIcon)  // the picture is "UI/HandBook/" + FishIcon
    (int32_t, ViewFloor)  // depth layer
    (EnumFishEffect, GoldWheel)
    (double, Radius)  // depth spacing, in hundredths of a unit
    (std::vector<int32_t>, AnimControl)  // clips it never plays: 2 hit, 3 death, 4 idle
    (FishIdleTalk, Idle)
    (FishHitTalk, Hit)
  )
};
using TFishHelper = TableHelper<TFish>;

// A world boss.
struct TFishBoss {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Name)
    (std::string, Model)
    (int32_t, Rotate)
    (int64_t, TotalDefenceBlood)
    (int32_t, Multiple)
    (int32_t, LifeDuration)
    (std::vector<double>, BossRankAdditionDegreeArray)  // payout factors from rank 1 on
    (std::vector<ItemInfo>, BossRankRewardArray)  // rewards from rank 1 on
    (int32_t, PathType)
    (std::vector<int32_t>, Behaviour)  // the phases of one cycle, of which 1 moves
    (std::vector<int64_t>, BehaviourTime)  // milliseconds of each phase
    (double, AnimationSpeed)
    (double, Zposition)
    (double, Xstart)
    (double, Xend)
    (double, Zangle)
    (double, MoveSpeed)
  )
};
using TFishBossHelper = TableHelper<TFishBoss>;

// The handbook entry of the fish with this id.
struct TFishDescribe {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Name)
    (std::string, SubHeading)
    (std::string, Content)
  )
};
using TFishDescribeHelper = TableHelper<TFishDescribe>;

// How long the fish taken along by a special kill stay on screen.
struct TFishFunctionalEffect {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, FunctionalId)  // 1 fire, 2 lightning, 3 fish king, 4 black hole
    (int32_t, DurationMin)  // seconds
    (int32_t, DurationMax)
    (int32_t, FishEffect)
  )
};
using TFishFunctionalEffectHelper = TableHelper<TFishFunctionalEffect>;

// A target of the treasure game.
struct TFishTreatureObject {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Name)
    (std::string, Model)
    (int32_t, NeedHitCount)
    (int32_t, Multiple)
    (std::vector<int32_t>, Fallspeed)  // [lowest, highest, gain every ten seconds], in hundredths
  )
};
using TFishTreatureObjectHelper = TableHelper<TFishTreatureObject>;

// A choice of how many hits one bullet counts for.
struct TFishMultipleHit {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, MultipleHit)
    (int32_t, VipLevelNeed)
  )
};
using TFishMultipleHitHelper = TableHelper<TFishMultipleHit>;

// Not loaded.
struct TFishItemDrop {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, SubId)
  )
};
using TFishItemDropHelper = TableHelper<TFishItemDrop>;

// Not loaded.
struct TFishAppear {
  CORAL_FIELDS(
    (int32_t, Id)
  )
};
using TFishAppearHelper = TableHelper<TFishAppear>;

// Not loaded.
struct TFishGroup {
  CORAL_FIELDS(
    (int32_t, Id)
  )
};
using TFishGroupHelper = TableHelper<TFishGroup>;

// clang-format on

}  // namespace coral

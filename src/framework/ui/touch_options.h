// What a touch binding listens to, and what it does besides calling its handler.
#pragma once

#include <string_view>

namespace coral {

enum class EnumTouchEventType {
  OnBeginDrag,
  OnCancel,
  OnDeselect,
  OnDrag,
  OnDrop,
  OnEndDrag,
  OnInitializePotentialDrag,
  OnMove,
  OnClick,
  OnDoubleClick,
  OnDown,
  OnEnter,
  OnExit,
  OnUp,
  OnScroll,
  OnSelect,
  OnSubmit,
  OnUpdateSelected,
};

struct TouchOptions {
  // Plays "AudioPrefab/<sound>".
  std::string_view sound = "btn1";
  // The seconds for which no click is delivered anywhere, and to this widget.
  float lock_all = 0;
  float lock_self = 0;
};

inline constexpr float kClickLockSeconds = 0.5f;
inline constexpr TouchOptions kLockAllClick{.lock_all = kClickLockSeconds};
inline constexpr TouchOptions kLockSelfClick{.lock_self = kClickLockSeconds};

}  // namespace coral

// The log. Any thread may write to it. With arguments the text is a "{0}" format; without, it is written as it stands.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "base/format.h"

namespace coral::log {

enum class Level { Debug, Info, Warn, Error };

void SetLevel(Level level);
bool IsEnabled(Level level);
void Write(Level level, std::string_view text);

// Sends the lines to `sink`, one at a time, in place of standard error. An empty sink restores standard error.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Print(Level level, std::string_view text, const Args&... arguments) {
  if (!IsEnabled(level)) return;
  if constexpr (sizeof...(Args) == 0) {
    Write(level, text);
  } else {
    Write(level, Format(text, arguments...));
  }
}

void Debug(std::string_view text, const auto&... arguments) { Print(Level::Debug, text, arguments...); }
void Info(std::string_view text, const auto&... arguments) { Print(Level::Info, text, arguments...); }
void Warn(std::string_view text, const auto&... arguments) { Print(Level::Warn, text, arguments...); }
void Error(std::string_view text, const auto&... arguments) { Print(Level::Error, text, arguments...); }

// Runs `action`, and logs what it throws in place of passing it on.
void Guard(auto&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Write(Level::Error, error.what());
  }
}

}  // namespace coral::log

/*
 * Sends each line that passes the level to a single destination: the redirected sink if one is
 * set, otherwise a colored spdlog logger on standard error. The level is atomic and checked before
 * the mutex is taken, so a filtered line never waits. The sink and the logger are used only under
 * that mutex.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <atomic>
#include <mutex>

namespace coral::log {
namespace {

// Indexed by the value of Level, so the order must follow that enum: Warn is 2 and picks spdlog's
// warn.
constexpr std::array kSpdlogLevels = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                      spdlog::level::err};

struct Output {
  Output() {
    // Write has already filtered by level; spdlog's default of info would still drop Debug lines.
    standard_error.set_level(spdlog::level::debug);
    standard_error.set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
  }

  std::atomic<Level> level = Level::Info;
  // Recursive, because a sink runs while it is held and may itself log on the same thread.
  std::recursive_mutex mutex;
  std::function<void(Level, std::string_view)> sink;
  // The _st sink does no locking of its own and relies on `mutex`.
  spdlog::logger standard_error{"coral", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

// Never destroyed, so that destructors that run at exit can still log.
Output& TheOutput() {
  // The process's one output, before, between and after its engines.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static Output& output = *new Output;
  return output;
}

}  // namespace

void SetLevel(Level level) { TheOutput().level = level; }

bool IsEnabled(Level level) { return level >= TheOutput().level; }

void Write(Level level, std::string_view text) {
  if (!IsEnabled(level)) return;
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  if (output.sink) {
    output.sink(level, text);
  } else {
    output.standard_error.log(kSpdlogLevels.at(static_cast<size_t>(level)), spdlog::string_view_t(text));
  }
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
  const std::lock_guard lock(TheOutput().mutex);
  TheOutput().sink = std::move(sink);
}

}  // namespace coral::log

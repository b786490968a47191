/*
 * Sends each message to one terminal logger and then to the registered watchers. All of it lives
 * in a single Outputs, made on first use, whose mutex guards the watcher list and keeps messages
 * from different threads apart.
 */
#include "engine/base/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Quorvale::Log {
namespace {

struct Outputs {
  Outputs() { terminal->set_pattern("%^%l%$: %v"); }

  // Recursive, so that a watcher may itself log from its callback without deadlocking.
  std::recursive_mutex mutex;
  std::shared_ptr<spdlog::logger> terminal = spdlog::stderr_color_mt("quorvale");
  // These point into living Watcher objects, which is why a Watcher cannot be copied and removes
  // its pointer on destruction.
  std::vector<const Watcher::Callback*> watchers;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

spdlog::level::level_enum TerminalLevel(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
  Outputs& outputs = TheOutputs();
  const std::scoped_lock lock(outputs.mutex);
  // Passed as a plain string view, the message is not parsed as a format again, so braces in it do
  // no harm.
  outputs.terminal->log(TerminalLevel(level), spdlog::string_view_t(message));
  for (const Watcher::Callback* watcher : outputs.watchers) (*watcher)(level, message);
}

void SetTerminalLevel(Level level) { TheOutputs().terminal->set_level(TerminalLevel(level)); }

Watcher::Watcher(Callback callback) : callback_(std::move(callback)) {
  const std::scoped_lock lock(TheOutputs().mutex);
  TheOutputs().watchers.push_back(&callback_);
}

Watcher::~Watcher() {
  const std::scoped_lock lock(TheOutputs().mutex);
  std::erase(TheOutputs().watchers, &callback_);
}

}  // namespace Quorvale::Log

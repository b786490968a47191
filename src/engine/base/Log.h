// The log: three levels, written to the terminal and to whoever is watching.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Quorvale::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

// Messages below this level stay off the terminal; watchers still get them.
void SetTerminalLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Is told of every message for as long as it lives.
class Watcher {
 public:
  using Callback = std::function<void(Level, std::string_view)>;

  explicit Watcher(Callback callback);
  ~Watcher();
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

 private:
  Callback callback_;
};

}  // namespace Quorvale::Log

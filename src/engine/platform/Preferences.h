// Settings and progress by key. They live in memory until given a file, which is then replaced
// whole within a second of a change, and on exit.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/System.h"

namespace Quorvale {

class Preferences : public System {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  ~Preferences() override { Save(); }

  // Reads the file. A damaged one is set aside and the last good copy used.
  void Open(const std::string& path);
  // The values stored in a file's text, or nothing if it is damaged. Values of no known type are
  // left out.
  static std::optional<Values> Parse(std::string_view text);
  // Writes now if anything has changed. A failure is logged and leaves the old file whole.
  void Save();

  // A stored value of another type reads as missing, but for a whole number read as a float.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool Has(std::string_view key) const { return values_.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  void Run(Phase phase) override;

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  Values values_;
  std::string path_;
  bool changed_ = false;
  bool failing_ = false;
  float secondsUnsaved_ = 0;
};

}  // namespace Quorvale

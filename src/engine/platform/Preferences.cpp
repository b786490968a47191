/*
 * Holds typed values in a map and mirrors them to a JSON file and a second, good copy. Open loads
 * the file, or the good copy if the file is damaged; Set marks a change, and Run lets Save write
 * it at the end of a frame once it has waited long enough. Changes made before Open are replaced
 * by what Open loads.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/Data.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace Quorvale {
namespace {

// Long enough for a dragged slider not to write every frame.
constexpr float kSaveDelay = 0.5F;
constexpr const char* kGoodCopy = ".good";
constexpr const char* kDamagedCopy = ".damaged";

// A ContentError from reading and text that Parse refuses both come back as nothing, so Open must
// ask separately whether the file exists.
std::optional<Preferences::Values> ReadValues(const std::string& path) {
  try {
    return Preferences::Parse(ReadFile(path));
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

// The reader takes a number too large for any type (1e400) for a damaged file. It is only one
// value, so it is read as none and the rest of the file kept.
std::string WithoutOverflowingNumbers(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at + 1;
    // Strings are copied whole, so that digits inside them are not taken for numbers. A backslash
    // skips two characters, so an escaped quote does not end the string; the clamp below covers a
    // string that is cut short.
    if (text[at] == '"') {
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, text.size());
    } else if (text[at] == '-' || std::isdigit(static_cast<unsigned char>(text[at]))) {
      end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
      const std::string number(text.substr(at, end - at));
      // 1e400 and -1e400 both read as infinite. The null put in their place is valid JSON, and
      // Parse then drops it.
      if (std::isinf(std::strtod(number.c_str(), nullptr))) {
        kept += "null";
        at = end;
        continue;
      }
    }
    kept.append(text.substr(at, end - at));
    at = end;
  }
  return kept;
}

}  // namespace

std::optional<Preferences::Values> Preferences::Parse(std::string_view text) {
  nlohmann::json stored;
  try {
    stored = nlohmann::json::parse(WithoutOverflowingNumbers(text));
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  if (!stored.is_object()) return std::nullopt;

  Values values;
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      // 1e300 fits a double but no float. It is left out before the conversion, which would be
      // undefined for it.
      const bool fits = std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
      if (fits) values[key] = value.get<float>();
    } else if (value.is_number() && value.get<double>() == value.get<int>()) {
      values[key] = value.get<int>();
    }
  }
  return values;
}

void Preferences::Open(const std::string& path) {
  path_ = path;
  std::optional<Values> stored = ReadValues(path);
  // A file that is simply missing, as on a first run, gives no warning and starts with no values.
  if (std::error_code error; !stored && std::filesystem::exists(path, error)) {
    Log::Warning("{} is damaged and has been set aside", path);
    std::filesystem::rename(path, path + kDamagedCopy, error);
    stored = ReadValues(path + kGoodCopy);
    // Counts recovered values as a change, so that the Save below writes them to the path that the
    // rename has just emptied.
    changed_ = stored.has_value();
  }
  values_ = stored.value_or(Values());
  Save();
}

void Preferences::Save() {
  // Reset even when the write fails, so the next try from Run comes after another full delay and
  // not on the next frame.
  secondsUnsaved_ = 0;
  if (!changed_ || path_.empty()) return;
  nlohmann::json stored = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  // Text that is not valid UTF-8 has its bad bytes replaced. By default dump would throw, and the
  // destructor also calls Save.
  const std::string text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  try {
    ReplaceFile(path_, text);
    // Written second: if the first write throws, the earlier good copy is untouched. If this one
    // throws, changed_ stays set and both are written again.
    ReplaceFile(path_ + kGoodCopy, text);
    changed_ = failing_ = false;
  } catch (const ContentError& error) {
    // It is tried again until it works, but said once.
    if (!std::exchange(failing_, true)) Log::Error("Preferences not saved: {}", error.what());
  }
}

// Gives null for a missing key and for a value of another type. The pointer leads into values_, so
// it must not be kept across a Set or Open.
template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  if (const float* value = Find<float>(key)) return *value;
  // A whole number is a float written without its point.
  const int* whole = Find<int>(key);
  return whole != nullptr ? static_cast<float>(*whole) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  // Variants are equal only if their types match too, so setting the float 1 over the int 1 is a
  // change.
  if (entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void Preferences::Run(Phase phase) {
  if (phase != Phase::EndOfFrame || !changed_) return;
  // Time adds up from the first unsaved change and later changes do not restart it, so a value
  // that changes every frame is still written about every half second.
  secondsUnsaved_ += Time::Delta(Clock::Real);
  if (secondsUnsaved_ >= kSaveDelay) Save();
}

}  // namespace Quorvale

// A tree of values read from YAML. Every value knows its file and line, so whoever finds it wrong
// can say where it stands.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Names.h"

namespace Quorvale {

// A faulty or missing file. The message is fit to show as it stands.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Data {
 public:
  enum class Kind { Null, Scalar, List, Map };

  static Data Load(const std::string& path);
  static Data Parse(const std::string& text, const std::string& fileName);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  // The elements of a list and the entries of a map, in file order; nothing for null.
  const std::vector<Data>& Items() const;
  const std::vector<Data>& Entries() const;
  const std::string& Key() const { return key_; }  // Of an entry.
  const std::string& Text() const;                 // Of a scalar.

  const Data* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Data& operator[](std::string_view key) const;  // Fails if there is no such entry.
  const Data& Optional(std::string_view key) const;    // Null if there is no such entry.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // Numbers, flags, text, enumerations by name and vectors of any of these. A Vec2 or Vec3 may be
  // one number, a Color "#rrggbb[aa]" or three or four numbers; a Quat is Euler angles.
  template <class T>
  T As() const {
    T value{};
    ReadInto(value);
    return value;
  }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    if (const Data* entry = Find(key)) entry->ReadInto(fallback);
    return fallback;
  }
  std::string Get(std::string_view key, const char* fallback) const {
    return Get(key, std::string(fallback));
  }

  std::string Where() const;  // "file:line"
  [[noreturn]] void Fail(std::string_view why) const;

  // Lays another value over this one: maps merge entry by entry, anything else is replaced.
  void Merge(const Data& over);
  // Replaces each `$name` and `${name}` with that entry of a map; `$$` is a dollar sign.
  void Substitute(const Data& parameters);

 private:
  friend class YamlReader;

  void ReadInto(bool& value) const;
  void ReadInto(int& value) const;
  void ReadInto(float& value) const;
  void ReadInto(double& value) const;
  void ReadInto(std::string& value) const;
  void ReadInto(Vec2& value) const;
  void ReadInto(IVec2& value) const;
  void ReadInto(Vec3& value) const;
  void ReadInto(Vec4& value) const;
  void ReadInto(Quat& value) const;
  void ReadInto(Data& value) const { value = *this; }

  template <class Enum>
    requires std::is_enum_v<Enum>
  void ReadInto(Enum& value) const {
    const std::optional<Enum> found = EnumFromName<Enum>(Text());
    if (!found) Fail("'" + Text() + "' is no " + std::string(TypeName<Enum>()));
    value = *found;
  }

  template <class T>
  void ReadInto(std::vector<T>& values) const {
    values.clear();
    for (const Data& item : Items()) values.push_back(item.As<T>());
  }

  void Become(const Data& other);

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::shared_ptr<const std::string> file_;
  std::string key_;
  std::string text_;
  std::vector<Data> children_;
};

}  // namespace Quorvale

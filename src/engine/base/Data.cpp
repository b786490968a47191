/*
 * Reads, checks and reshapes a tree of content in which a node may be null, a single value, a list
 * or a map. Merge and Substitute change the tree in place, and the ReadInto overloads turn nodes
 * into typed values. Every check ends in Fail, which throws a ContentError naming the file, line
 * and key, so code after a failed check does not run.
 */
#include "engine/base/Data.h"

#include <cctype>
#include <charconv>

#include <fmt/core.h>

namespace Quorvale {
namespace {

template <class Number>
Number ReadNumber(const Data& data, std::string_view what) {
  const std::string& text = data.Text();
  const char* last = text.data() + text.size();
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // Parsing stops at the first character that does not fit, so the end is compared too: '12px'
  // stops after 12 and fails, as does '1.5' for a whole number. The last test refuses 'inf' and
  // 'nan', which parse as floats.
  if (error != std::errc() || end != last || !std::isfinite(value)) {
    data.Fail(fmt::format("'{}' is not {}", text, what));
  }
  return value;
}

template <class Vector>
Vector ReadVector(const Data& data) {
  using Element = typename Vector::value_type;
  // A single number fills every element: 2 becomes (2, 2, 2).
  if (data.IsScalar()) return Vector(data.As<Element>());
  if (std::ssize(data.Items()) != Vector::length()) {
    data.Fail(fmt::format("expected {} numbers", Vector::length()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = data.Items()[i].As<Element>();
  return vector;
}

Color ReadHexColor(const Data& data) {
  const std::string& text = data.Text();
  const char* last = text.data() + text.size();
  unsigned bits = 0;
  // The first character is skipped, as the caller has already found it to be '#'. Six or eight hex
  // digits must follow.
  if ((text.size() != 7 && text.size() != 9) ||
      std::from_chars(text.data() + 1, last, bits, 16).ptr != last) {
    data.Fail(fmt::format("'{}' is not a colour", text));
  }
  // Six digits get a full alpha: ff8000 becomes ff8000ff, which reads as about (1, 0.5, 0, 1).
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0F;
}

}  // namespace

const std::vector<Data>& Data::Items() const {
  // Null counts as an empty list here, and as an empty map in Entries, so callers can loop without
  // asking first.
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children_;
}

const std::vector<Data>& Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return children_;
}

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

const Data* Data::Find(std::string_view key) const {
  const auto entry = std::ranges::find(Entries(), key, &Data::key_);
  return entry == children_.end() ? nullptr : &*entry;
}

const Data& Data::operator[](std::string_view key) const {
  const Data* entry = Find(key);
  if (entry == nullptr) Fail(fmt::format("'{}' is missing", key));
  return *entry;
}

const Data& Data::Optional(std::string_view key) const {
  // One static object serves all calls, so the reference stays valid after the return.
  static const Data kNothing;
  const Data* entry = Find(key);
  return entry != nullptr ? *entry : kNothing;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Data& entry : Entries()) {
    // The entry itself fails, not the map, so the message points at the line of the unknown key.
    if (std::ranges::find(keys, entry.key_) == keys.end()) entry.Fail("unknown key");
  }
}

std::string Data::Where() const { return fmt::format("{}:{}", file_ ? *file_ : "", line_); }

void Data::Fail(std::string_view why) const {
  throw ContentError(fmt::format("{}: {}{}{}", Where(), key_, key_.empty() ? "" : ": ", why));
}

void Data::Merge(const Data& over) {
  // A null leaves a map as it is. Two maps are merged key by key, and any other pair is replaced
  // whole, lists included: {a: 1, b: [1, 2]} under {b: [3], c: 4} gives {a: 1, b: [3], c: 4}.
  if (IsMap() && over.IsNull()) return;
  if (!IsMap() || !over.IsMap()) return Become(over);
  for (const Data& entry : over.children_) {
    const auto mine = std::ranges::find(children_, entry.key_, &Data::key_);
    if (mine == children_.end()) {
      children_.push_back(entry);
    } else {
      mine->Merge(entry);
    }
  }
}

void Data::Substitute(const Data& parameters) {
  // Children go first, so those brought in later by Become are not substituted themselves.
  for (Data& child : children_) child.Substitute(parameters);
  for (std::size_t at = text_.find('$'); at != std::string::npos; at = text_.find('$', at)) {
    if (text_[at + 1] == '$') {
      // A doubled sign stands for a plain one: the first is erased and the search resumes after
      // the second, so '$$5' ends as '$5'.
      text_.erase(at++, 1);
      continue;
    }
    // Braces set a name off from letters that follow it. In '${size}px' the name starts at 2 and
    // ends before 6, and 7 characters are replaced.
    const std::size_t braced = text_[at + 1] == '{' ? 1 : 0;
    const std::size_t first = at + 1 + braced;
    std::size_t last = first;
    while (std::isalnum(static_cast<unsigned char>(text_[last])) != 0) ++last;
    const std::string name = text_.substr(first, last - first);
    const Data* value = parameters.Find(name);
    if (value == nullptr) Fail(fmt::format("no value for the parameter '{}'", name));
    const std::size_t length = last + braced - at;
    // A parameter that is the whole text may bring in a list or a map. Inside longer text it must
    // be a single value, or Text fails.
    if (length == text_.size()) return Become(*value);
    text_.replace(at, length, value->Text());
    // Stepping over the inserted text keeps any '$' in it from being expanded.
    at += value->Text().size();
  }
}

void Data::Become(const Data& other) {
  // The assignment would overwrite the key, and with it this node's name in its parent map.
  std::string key = std::move(key_);
  *this = other;
  key_ = std::move(key);
}

void Data::ReadInto(bool& value) const {
  if (Text() != "true" && Text() != "false") Fail("expected true or false");
  value = Text() == "true";
}

void Data::ReadInto(int& value) const { value = ReadNumber<int>(*this, "a whole number"); }
void Data::ReadInto(float& value) const { value = ReadNumber<float>(*this, "a number"); }
void Data::ReadInto(double& value) const { value = ReadNumber<double>(*this, "a number"); }
void Data::ReadInto(std::string& value) const { value = IsNull() ? "" : Text(); }
void Data::ReadInto(Vec2& value) const { value = ReadVector<Vec2>(*this); }
void Data::ReadInto(IVec2& value) const { value = ReadVector<IVec2>(*this); }
void Data::ReadInto(Vec3& value) const { value = ReadVector<Vec3>(*this); }
void Data::ReadInto(Quat& value) const {
  // Without this check a single number would pass and fill all three angles.
  if (!IsList()) Fail("expected [pitch, yaw, roll]");
  value = Euler(As<Vec3>());
}

void Data::ReadInto(Vec4& value) const {
  if (IsScalar() && text_.starts_with('#')) {
    value = ReadHexColor(*this);
  } else {
    // Three numbers get a fourth of 1, which for a colour is opaque.
    value = children_.size() == 3 ? Vec4(As<Vec3>(), 1) : ReadVector<Vec4>(*this);
  }
}

}  // namespace Quorvale

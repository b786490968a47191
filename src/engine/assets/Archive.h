// The compressed binary form of baked files. A type that is not plain bytes lists its fields once,
// for both directions:
//   template <class Archive> void Serialize(Archive& archive) { archive(name, list); }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Files.h"

namespace Quorvale {

inline constexpr std::string_view kArchiveSignature = "Quorvale archive 1\n";

// Walks a value's fields; Stream moves the bytes and checks the counts.
template <class Stream>
class Archive : public Stream {
 public:
  using Stream::Stream;

  template <class... Fields>
  void operator()(Fields&... fields) {
    (Visit(fields), ...);
  }

 private:
  // Not "trivially copyable", which glm's self-initialising vectors are only in fact.
  template <class T>
  static constexpr bool kPlain = std::is_trivially_destructible_v<T>;

  template <class T>
  void Visit(T& value) {
    if constexpr (kPlain<T>) {
      this->Bytes(&value, sizeof value);
    } else if constexpr (requires { value.Serialize(*this); }) {
      value.Serialize(*this);
    } else {
      using Element = typename T::value_type;
      value.resize(this->Count(value.size(), kPlain<Element> ? sizeof(Element) : 1));
      if constexpr (kPlain<Element>) {
        this->Array(value.data(), value.size(), sizeof(Element));
      } else {
        for (Element& element : value) Visit(element);
      }
    }
  }
};

class ByteWriter {
 public:
  void Bytes(const void* source, std::size_t size);
  // Stores all the elements' first bytes, then all their second and so on, each as its difference
  // from the one before: vertices and indices then compress to a third of what they otherwise
  // would.
  void Array(const void* source, std::size_t count, std::size_t elementSize);
  std::size_t Count(std::size_t count, std::size_t elementSize);
  std::string Compressed() const;

 private:
  std::string bytes_{kArchiveSignature};
};

// Throws ContentError rather than read past the end of the file.
class ByteReader {
 public:
  explicit ByteReader(const std::string& path);

  void Bytes(void* destination, std::size_t size);
  void Array(void* destination, std::size_t count, std::size_t elementSize);
  std::size_t Count(std::size_t ignored, std::size_t elementSize);
  void Require(bool sound) const;
  bool AtEnd() const { return position_ == bytes_.size(); }

 private:
  std::string path_;
  std::string bytes_;
  std::size_t position_ = kArchiveSignature.size();
};

template <class T>
void SaveArchive(const std::string& path, T value) {
  Archive<ByteWriter> archive;
  archive(value);
  WriteFile(path, archive.Compressed());
}

template <class T>
T LoadArchive(const std::string& path) {
  Archive<ByteReader> archive(path);
  T value;
  archive(value);
  archive.Require(archive.AtEnd());
  return value;
}

}  // namespace Quorvale

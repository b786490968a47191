/*
 * Supplies the two streams beneath Archive: ByteWriter gathers everything in memory and compresses
 * it at the end, and ByteReader unpacks a whole file at once and hands it out in order. The bytes
 * carry no field names or types, so reading must repeat the order and sizes of writing exactly.
 */
#include "engine/assets/Archive.h"

#include <zstd.h>

#include "engine/base/Data.h"

namespace Quorvale {
namespace {

constexpr int kCompressionLevel = 7;
constexpr std::size_t kLargestArchive = std::size_t{1} << 30;

}  // namespace

void ByteWriter::Bytes(const void* source, std::size_t size) {
  if (size > 0) bytes_.append(static_cast<const char*>(source), size);
}

void ByteWriter::Array(const void* source, std::size_t count, std::size_t elementSize) {
  const auto* elements = static_cast<const char*>(source);
  for (std::size_t lane = 0; lane < elementSize; ++lane) {
    char previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const char byte = elements[i * elementSize + lane];
      // Single bytes 10, 12, 15 are stored as 10, 2, 3. A difference may wrap around, as the
      // reader's addition wraps back.
      bytes_ += static_cast<char>(byte - previous);
      previous = byte;
    }
  }
}

// Returns the count unchanged, so that the resize in Archive::Visit does nothing while writing.
std::size_t ByteWriter::Count(std::size_t count, std::size_t /*elementSize*/) {
  const auto stored = static_cast<std::uint32_t>(count);
  Bytes(&stored, sizeof stored);
  return count;
}

std::string ByteWriter::Compressed() const {
  std::string packed(ZSTD_compressBound(bytes_.size()), 0);
  packed.resize(
      ZSTD_compress(packed.data(), packed.size(), bytes_.data(), bytes_.size(), kCompressionLevel));
  return packed;
}

ByteReader::ByteReader(const std::string& path) : path_(path) {
  const std::string packed = ReadFile(path);
  const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
  // Comes before the resize, so a damaged header cannot demand a huge allocation.
  Require(size <= kLargestArchive);  // Its error codes are larger still.
  bytes_.resize(size);
  Require(ZSTD_decompress(bytes_.data(), size, packed.data(), packed.size()) == size);
  Require(bytes_.starts_with(kArchiveSignature));
}

void ByteReader::Bytes(void* destination, std::size_t size) {
  // Compares with what is left, because adding the size to position_ could overflow.
  Require(size <= bytes_.size() - position_);
  position_ += bytes_.copy(static_cast<char*>(destination), size, position_);
}

void ByteReader::Array(void* destination, std::size_t count, std::size_t elementSize) {
  Require(count <= (bytes_.size() - position_) / elementSize);
  auto* elements = static_cast<char*>(destination);
  const char* difference = bytes_.data() + position_;
  for (std::size_t lane = 0; lane < elementSize; ++lane) {
    char byte = 0;
    for (std::size_t i = 0; i < count; ++i) {
      byte = static_cast<char>(byte + *difference++);
      elements[i * elementSize + lane] = byte;
    }
  }
  position_ += count * elementSize;
}

std::size_t ByteReader::Count(std::size_t /*ignored*/, std::size_t elementSize) {
  std::uint32_t count = 0;
  Bytes(&count, sizeof count);
  // Refuses an impossible count before the caller resizes to it: 1000 elements of 4 bytes need
  // 4000 bytes left. Elements that are not plain count as at least one byte each.
  Require(count <= (bytes_.size() - position_) / elementSize);
  return count;
}

void ByteReader::Require(bool sound) const {
  if (!sound) throw ContentError(path_ + ": the file is damaged or out of date; bake it again");
}

}  // namespace Quorvale

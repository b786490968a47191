/*
 * Converts between picture files and RGBA pixels. Load decodes through stb_image; Save encodes
 * into memory first, as JPEG through stb or as PNG through libpng, and touches the file only once
 * that has succeeded.
 */
#include "engine/assets/Bitmap.h"

#include <cstring>

#include <fmt/core.h>
#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale {
namespace {

constexpr int kChannels = 4;

// Called by stb, perhaps several times for one picture; `bytes` is the string that Save passes
// along.
void Append(void* bytes, void* data, int size) {
  static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

// Through libpng, whose files are much smaller than stb's.
int EncodePng(const Bitmap& bitmap, std::string& bytes) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  // An upper bound for the buffer. The encoder replaces it with the size used, to which the string
  // is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  bytes.resize(size);
  const int encoded =
      png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr);
  bytes.resize(size);
  return encoded;
}

}  // namespace

Bitmap Bitmap::Load(const std::string& path) {
  int columns = 0;
  int rows = 0;
  int storedChannels = 0;
  // Asks for four channels whatever the file stores, so that the decoded bytes match the layout of
  // Rgba8 and can be copied whole.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load(path.c_str(), &columns, &rows, &storedChannels, kChannels), &stbi_image_free);
  if (!decoded) throw ContentError(fmt::format("{}: {}", path, stbi_failure_reason()));
  Bitmap bitmap(columns, rows);
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(),
              bitmap.pixels.size() * kChannels);
  return bitmap;
}

void Bitmap::Save(const std::string& path, int jpegQuality) const {
  std::string bytes;
  const int encoded = path.ends_with(".jpg")
                          ? stbi_write_jpg_to_func(Append, &bytes, width, height, kChannels,
                                                   pixels.data(), jpegQuality)
                          : EncodePng(*this, bytes);
  if (encoded == 0) throw ContentError(path + ": the picture could not be encoded");
  WriteFile(path, bytes);
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  // Visits only the pixels that land inside. Pasting a width of 10 at x = -3 into a width of 5
  // copies columns 3 to 7 onto 0 to 4; a picture wholly outside copies nothing. Alpha is
  // overwritten too, not blended.
  for (int row = std::max(0, -y); row < std::min(other.height, height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(other.width, width - x); ++column) {
      At(x + column, y + row) = other.At(column, row);
    }
  }
}

}  // namespace Quorvale

/*
 * Loads an outline font once into memory and reads it through two libraries: HarfBuzz turns text
 * into placed glyphs, FreeType turns glyphs into bitmaps. Shape reports in ems, so its results
 * serve at any pixel size, and Rasterize takes the size.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include "engine/base/Data.h"
#include "engine/base/Files.h"
#include "engine/ui/Characters.h"

namespace Quorvale {
namespace {

template <auto kRelease>
struct Releaser {
  // The release function is part of the type, so a Handle stores nothing but its pointer.
  void operator()(auto* handle) const { kRelease(handle); }
};

template <class T, auto kRelease>
using Handle = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace

struct Font::Face {
  // Both libraries read these bytes in place. Declared first, they are freed last.
  std::string bytes;
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;  // Owns `outlines`.
  FT_Face outlines = nullptr;
  Handle<hb_font_t, hb_font_destroy> shaper;
  Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  float emsPerUnit = 0;
  float middle = 0.5F;
};

std::shared_ptr<Font> Font::Load(const std::string& name) {
  const Data entry = Data::Load(ContentPath("fonts.yaml")).Optional(name);
  const std::string lacking = entry.IsMap() ? entry.Get("lacks", "") : "";
  std::u32string lacks;
  // NextCodePoint moves `at` forward itself.
  for (std::size_t at = 0; at < lacking.size();) lacks += NextCodePoint(lacking, at);
  return std::make_shared<Font>(ContentPath("fonts/" + name + ".font"), lacks);
}

Font::Font(const std::string& path, std::u32string_view lacks)
    : face_(std::make_unique<Face>()), lacks_(lacks) {
  Face& face = *face_;
  face.bytes = ReadFile(path);

  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  face.library.reset(library);
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face.bytes.data()),
                         static_cast<FT_Long>(face.bytes.size()), 0, &face.outlines) != 0 ||
      !FT_IS_SCALABLE(face.outlines)) {
    throw ContentError(path + ": not an outline font");
  }
  face.emsPerUnit = 1.0F / face.outlines->units_per_EM;

  const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
      face.bytes.data(), face.bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  // The font keeps its own references to the tables and the blob, so the local handles may go.
  face.shaper.reset(hb_font_create(tables.get()));

  // An icon font has no capital to measure, and its glyphs fill the em.
  hb_codepoint_t capital = 0;
  hb_glyph_extents_t extents{};
  if (hb_font_get_nominal_glyph(face.shaper.get(), 'H', &capital) &&
      hb_font_get_glyph_extents(face.shaper.get(), capital, &extents) && extents.height != 0) {
    // Half the height of a capital H: a bearing of 700 in 1000 units per em gives 0.35. Otherwise
    // the default of 0.5 stands.
    face.middle = extents.y_bearing * face.emsPerUnit / 2;
  }
}

Font::~Font() = default;

bool Font::Has(char32_t codePoint) const {
  // A listed code point counts as absent even if the file has a glyph for it. Index 0 is
  // FreeType's answer for no glyph.
  return lacks_.find(codePoint) == std::u32string::npos &&
         FT_Get_Char_Index(face_->outlines, codePoint) != 0;
}

void Font::Shape(std::string_view text, std::size_t begin, std::size_t end,
                 std::vector<Glyph>& glyphs) const {
  hb_buffer_t* buffer = face_->buffer.get();
  hb_buffer_clear_contents(buffer);
  // The whole text is passed with the range to shape, so letters at its edges see their
  // neighbours, and clusters are byte offsets into the whole text.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin,
                     static_cast<int>(end - begin));
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // Not the user's locale.
  // Fills in script and direction from the text, and would take the language from the locale had
  // it not been set above.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face_->shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  for (unsigned i = 0; i < count; ++i) {
    // Appended, so one list can gather several runs; each glyph remembers its font.
    glyphs.push_back({.font = this,
                      .id = infos[i].codepoint,
                      .cluster = infos[i].cluster,
                      .offset = Vec2(places[i].x_offset, places[i].y_offset) * face_->emsPerUnit,
                      .advance = places[i].x_advance * face_->emsPerUnit});
  }
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
  FT_Face outlines = face_->outlines;
  if (FT_Set_Pixel_Sizes(outlines, 0, pixelsPerEm) != 0 ||
      FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
          0) {
    return {};
  }
  const FT_GlyphSlotRec& slot = *outlines->glyph;
  return {.size = IVec2(slot.bitmap.width, slot.bitmap.rows),
          .topLeft = {slot.bitmap_left, slot.bitmap_top},
          .stride = slot.bitmap.pitch,
          .coverage = slot.bitmap.buffer};
}

float Font::Middle() const { return face_->middle; }

}  // namespace Quorvale

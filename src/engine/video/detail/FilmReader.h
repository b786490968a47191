// Decodes an Ogg Theora film, forwards only. Damage throws ContentError.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <theora/theoradec.h>

#include "engine/assets/Bitmap.h"

namespace Quorvale {

class FilmReader {
 public:
  explicit FilmReader(const std::string& bytes);

  // Of as much as can be read, and whether that is all of it.
  float Length() const { return static_cast<float>(frames_.size()) / frameRate_; }
  bool Whole() const { return whole_; }

  // Whether that brought a new frame.
  bool AdvanceTo(float seconds);
  const Bitmap& Frame() const { return frame_; }

 private:
  using Packet = std::vector<unsigned char>;

  void Unpack(const std::string& bytes);
  void ReadHeaders();
  void ConvertFrame();

  std::vector<Packet> frames_;
  bool whole_ = false;
  float frameRate_ = 1;
  IVec2 corner_;  // Of the picture in the coded frame.
  std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder_{nullptr, th_decode_free};
  std::size_t next_ = 0;
  Bitmap frame_;
};

}  // namespace Quorvale

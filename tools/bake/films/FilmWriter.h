// Encodes frames as an Ogg Theora film.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Bitmap.h"

namespace Quorvale::Bake {

class FilmWriter {
 public:
  // `quality` runs from 0 to 63.
  FilmWriter(IVec2 size, int frameRate, int quality);
  ~FilmWriter();

  void Add(const Bitmap& frame, bool last);
  void Save(const std::string& path);

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
};

}  // namespace Quorvale::Bake

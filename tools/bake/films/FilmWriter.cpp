/*
 * Compresses frames to Theora and collects the packets in an Ogg stream held in memory until Save
 * writes it out. The constructor sets up the encoder and emits the header packets, which must
 * precede any picture. Add then converts a frame to a full-size luma plane and two half-size
 * chroma planes, and moves the finished packets to the stream. Frames go in by showing order, the
 * final one marked as last, and Save comes after it.
 */
#include "bake/films/FilmWriter.h"

#include <theora/theoraenc.h>

#include "bake/sound/OggWriter.h"
#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr int kBlock = 16;  // The coded frame is a whole number of these.

// Rec. 601, from 8-bit red, green and blue.
constexpr Vec3 kToLuma{0.2568F, 0.5041F, 0.0979F};
// Both chroma rows sum to zero, so any grey lands on the offset of 128. The luma row sums to
// 0.8588, so white gives 16 + 219 = 235.
constexpr Vec3 kToBlue{-0.1482F, -0.291F, 0.4392F};
constexpr Vec3 kToRed{0.4392F, -0.3678F, -0.0714F};

// One plane of a frame, each of its values the mean of a square of pixels `step` wide.
std::vector<unsigned char> MakePlane(const Bitmap& frame, IVec2 size, int step, Vec3 weights,
                                     float offset) {
  std::vector<unsigned char> plane;
  plane.reserve(size.x * size.y);
  weights /= step * step;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      float value = offset;
      for (int i = 0; i < step * step; ++i) {
        // The coded size can exceed the frame by up to 15 pixels, so the last column and row are
        // repeated instead of reading outside. A height of 1080 is coded as 1088, and rows 1080 to
        // 1087 copy row 1079.
        const Rgba8& pixel = frame.At(std::min(x * step + i % step, frame.width - 1),
                                      std::min(y * step + i / step, frame.height - 1));
        value += glm::dot(Vec3(pixel.r, pixel.g, pixel.b), weights);
      }
      plane.push_back(static_cast<unsigned char>(std::lrint(value)));
    }
  }
  return plane;
}

}  // namespace

struct FilmWriter::Encoder {
  // Must stay the first member: the constructor passes just this value, and the rest take their
  // defaults.
  IVec2 codedSize;
  std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> context{nullptr, th_encode_free};
  OggWriter ogg;
};

FilmWriter::FilmWriter(IVec2 size, int frameRate, int quality)
    : encoder_(std::make_unique<Encoder>((size + kBlock - 1) / kBlock * kBlock)) {
  th_info info;
  th_info_init(&info);
  info.frame_width = encoder_->codedSize.x;
  info.frame_height = encoder_->codedSize.y;
  // The true size, which tells players to hide the padding.
  info.pic_width = size.x;
  info.pic_height = size.y;
  info.fps_numerator = frameRate;
  info.fps_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = quality;
  encoder_->context.reset(th_encode_alloc(&info));
  if (!encoder_->context) throw ContentError("no film can have that size and frame rate");

  th_comment comment;
  th_comment_init(&comment);
  for (ogg_packet packet; th_encode_flushheader(encoder_->context.get(), &comment, &packet) > 0;) {
    encoder_->ogg.Add(packet);
  }
  // Theora in Ogg wants picture data to start on a fresh page after the headers.
  encoder_->ogg.EndPage();
  th_comment_clear(&comment);
}

// Defined here, where Encoder is a complete type, as unique_ptr needs to delete it.
FilmWriter::~FilmWriter() = default;

void FilmWriter::Add(const Bitmap& frame, bool last) {
  const IVec2 full = encoder_->codedSize;
  const IVec2 half = full / 2;
  std::vector<unsigned char> luma = MakePlane(frame, full, 1, kToLuma, 16);
  std::vector<unsigned char> blue = MakePlane(frame, half, 2, kToBlue, 128);
  std::vector<unsigned char> red = MakePlane(frame, half, 2, kToRed, 128);
  // These point into the vectors above, which must live until the frame is handed in.
  th_ycbcr_buffer planes{{full.x, full.y, full.x, luma.data()},
                         {half.x, half.y, half.x, blue.data()},
                         {half.x, half.y, half.x, red.data()}};
  if (th_encode_ycbcr_in(encoder_->context.get(), planes) != 0) {
    throw ContentError("a frame cannot be encoded");
  }
  for (ogg_packet packet;
       th_encode_packetout(encoder_->context.get(), last ? 1 : 0, &packet) > 0;) {
    encoder_->ogg.Add(packet);
  }
}

void FilmWriter::Save(const std::string& path) { WriteFile(path, encoder_->ogg.Finish()); }

}  // namespace Quorvale::Bake

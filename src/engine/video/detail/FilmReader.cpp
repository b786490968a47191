/*
 * Splits the whole file into packets at once, takes the headers off the front to set up the
 * decoder, and then decodes the remaining packets, one per frame, as time moves on. next_ is the
 * first frame not yet decoded and never goes back, so starting a film again takes a new reader.
 */
#include "engine/video/detail/FilmReader.h"

#include "engine/base/Data.h"

namespace Quorvale {
namespace {

// A Theora stream opens with three header packets: identification, comment and setup.
constexpr std::size_t kHeaderCount = 3;

// The packet only points into the bytes, which must outlive its use. A granulepos of -1 means that
// the position is not known.
ogg_packet View(std::vector<unsigned char>& bytes, bool first = false) {
  return {
      .packet = bytes.data(), .bytes = std::ssize(bytes), .b_o_s = first ? 1 : 0, .granulepos = -1};
}

// Drops the eight fraction bits. Strong colours can land outside a byte's range, hence the clamp.
std::uint8_t Level(int scaled) {
  return static_cast<std::uint8_t>(std::clamp(scaled >> 8, 0, 255));
}

}  // namespace

FilmReader::FilmReader(const std::string& bytes) {
  Unpack(bytes);
  ReadHeaders();
}

// Reads packets up to the end of the stream or its first gap.
void FilmReader::Unpack(const std::string& bytes) {
  ogg_sync_state pages;
  ogg_stream_state stream;
  ogg_sync_init(&pages);
  ogg_stream_init(&stream, 0);
  std::ranges::copy(bytes, ogg_sync_buffer(&pages, std::ssize(bytes) + 1));
  ogg_sync_wrote(&pages, std::ssize(bytes));
  for (ogg_page page; ogg_sync_pageout(&pages, &page) == 1;) {
    // A stream accepts only pages with its own serial number, so it takes on that of the opening
    // page.
    if (ogg_page_bos(&page) != 0) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
    ogg_stream_pagein(&stream, &page);
    for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
      // Copied, because the packet points into the stream's own memory, which later pages reuse.
      frames_.emplace_back(packet.packet, packet.packet + packet.bytes);
      // Each packet overwrites this, so it ends up telling whether the last one read was marked as
      // the end of the stream.
      whole_ = packet.e_o_s != 0;
    }
  }
  ogg_stream_clear(&stream);
  ogg_sync_clear(&pages);
}

void FilmReader::ReadHeaders() {
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_info_init(&info);
  th_comment_init(&comment);
  // Asks for at least one frame besides the headers, so Length is above zero.
  bool readable = frames_.size() > kHeaderCount;
  for (std::size_t i = 0; readable && i < kHeaderCount; ++i) {
    ogg_packet packet = View(frames_[i], i == 0);
    readable = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
  }
  // ConvertFrame halves the chroma position both ways, which fits 4:2:0 only. Other formats leave
  // no decoder and are refused below.
  if (readable && info.pixel_fmt == TH_PF_420) decoder_.reset(th_decode_alloc(&info, setup));
  // The decoder needed the setup only while it was allocated. Both are released before the throw,
  // so a refused film leaks nothing.
  th_setup_free(setup);
  th_comment_clear(&comment);
  if (!decoder_) throw ContentError("it does not begin as a film does");

  frames_.erase(frames_.begin(), frames_.begin() + kHeaderCount);
  frameRate_ = static_cast<float>(info.fps_numerator) / static_cast<float>(info.fps_denominator);
  corner_ = IVec2(info.pic_x, info.pic_y);
  frame_ = Bitmap(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
}

bool FilmReader::AdvanceTo(float seconds) {
  // At 25 frames a second, 0.1 s gives 2 + 1 = 3, so frames 0 to 2 are due. At 0 s the first frame
  // is already due.
  const std::size_t end =
      std::min(frames_.size(), static_cast<std::size_t>(seconds * frameRate_) + 1);
  if (next_ >= end) return false;
  // Whatever lies before the last key frame need not be decoded.
  for (std::size_t i = next_; i < end; ++i) {
    ogg_packet packet = View(frames_[i]);
    // With frames 3 to 9 due and a key frame at 8, only 8 and 9 are decoded.
    if (th_packet_iskeyframe(&packet) == 1) next_ = i;
  }
  for (; next_ < end; ++next_) {
    const ogg_packet packet = View(frames_[next_]);
    if (th_decode_packetin(decoder_.get(), &packet, nullptr) < 0) {
      throw ContentError("frame " + std::to_string(next_) + " cannot be decoded");
    }
  }
  ConvertFrame();
  return true;
}

// From Rec. 601 luma and half-size chroma, in 8.8 fixed point.
void FilmReader::ConvertFrame() {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(decoder_.get(), planes);
  const auto row = [&](int plane, int y) { return planes[plane].data + y * planes[plane].stride; };
  for (int y = 0; y < frame_.height; ++y) {
    const unsigned char* lumas = row(0, corner_.y + y);
    // The corner is added before halving: with a corner of 1, row 1 needs chroma row (1 + 1) / 2 =
    // 1, while halving each alone would give 0.
    const unsigned char* blues = row(1, (corner_.y + y) / 2);
    const unsigned char* reds = row(2, (corner_.y + y) / 2);
    for (int x = 0; x < frame_.width; ++x) {
      // Stretches luma from 16..235 to 0..255, with 128 added for rounding: 235 gives 298 * 219 +
      // 128 = 65390, which Level turns into 255.
      const int luma = 298 * (lumas[corner_.x + x] - 16) + 128;
      const int blue = blues[(corner_.x + x) / 2] - 128;
      const int red = reds[(corner_.x + x) / 2] - 128;
      frame_.At(x, y) = {Level(luma + 409 * red), Level(luma - 100 * blue - 208 * red),
                         Level(luma + 516 * blue)};
    }
  }
}

}  // namespace Quorvale

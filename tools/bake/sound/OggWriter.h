// Gathers the packets of one stream, sound or film, into the bytes of an Ogg file.
#pragma once

#include <string>

#include <ogg/ogg.h>

namespace Quorvale::Bake {

class OggWriter {
 public:
  OggWriter() { ogg_stream_init(&stream_, 1); }
  ~OggWriter() { ogg_stream_clear(&stream_); }
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;

  void Add(ogg_packet& packet) {
    ogg_stream_packetin(&stream_, &packet);
    TakePages(ogg_stream_pageout);
  }

  // The headers must end a page.
  void EndPage() { TakePages(ogg_stream_flush); }

  const std::string& Finish() {
    EndPage();
    return bytes_;
  }

 private:
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream_, &page) != 0;) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  ogg_stream_state stream_{};
  std::string bytes_;
};

}  // namespace Quorvale::Bake

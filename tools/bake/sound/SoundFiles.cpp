/*
 * Brings sound files into the form that the other steps work on, one channel at kSampleRate, and
 * writes finished channels as Ogg Vorbis. Reading adds all channels of the file together and
 * resamples if the rate differs. Writing encodes in batches, gathers the packets in an OggWriter
 * and touches the disk only once the whole stream is complete.
 */
#include "bake/sound/SoundFiles.h"

#include <algorithm>

#include <sndfile.hh>
#include <vorbis/vorbisenc.h>

#include "bake/sound/OggWriter.h"
#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {

Signal ReadSound(const std::string& path) {
  SndfileHandle file(path);
  if (file.error() != SF_ERR_NO_ERROR) throw ContentError(path + ": " + file.strError());
  Signal frames(file.frames() * file.channels());
  // Sized by the frames really read, which may be fewer than the file announces.
  Signal signal(file.readf(frames.data(), file.frames()));
  for (std::size_t i = 0; i < signal.size() * file.channels(); ++i) {
    signal[i / file.channels()] += frames[i];
  }
  if (file.samplerate() == kSampleRate) return signal;
  // A file at 44100 Hz is played 1.378 times as fast, which turns its 44100 frames a second into
  // 32000.
  return Resample(signal, static_cast<float>(file.samplerate()) / kSampleRate);
}

void WriteSound(const std::string& path, const std::vector<Signal>& channels) {
  constexpr float kQuality = 0.5F;
  constexpr std::size_t kBatch = 4096;
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state encoder;
  vorbis_block block;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, std::ssize(channels), kSampleRate, kQuality) != 0) {
    throw ContentError(path + ": cannot be encoded");
  }
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);

  OggWriter ogg;
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg.Add(header);
  ogg.EndPage();

  // The last batch is an empty one, which ends the stream.
  for (std::size_t done = 0, count = 1; count > 0; done += count) {
    // 10000 samples go in as 4096, 4096, 1808 and 0. The first channel sets the count, so the
    // others must be at least as long.
    count = std::min(kBatch, channels.front().size() - done);
    float** buffers = vorbis_analysis_buffer(&encoder, kBatch);
    for (const Signal& channel : channels) std::copy_n(channel.data() + done, count, *buffers++);
    vorbis_analysis_wrote(&encoder, static_cast<int>(count));
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block, &packet);
      ogg.Add(packet);
    }
  }
  // Taken down in reverse order, since the block refers to the encoder and the encoder to the
  // info.
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  WriteFile(path, ogg.Finish());
}

}  // namespace Quorvale::Bake

/*
 * Finds a clip's length from the raw bytes of its file, and decodes the whole file only on
 * request. Load rejects a clip whose length is not positive, then announces the clip to Audio, so
 * the Audio service must exist before clips are loaded. Decode opens the file again by its path,
 * so the file must still be there.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>

#include <sndfile.hh>

#include "engine/audio/Audio.h"
#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale {
namespace {

template <class Number>
Number NumberAt(const std::string& bytes, std::size_t offset) {
  // A number that would run past the end reads as 0, which later counts as unreadable. Copying the
  // bytes avoids any demand on alignment.
  Number number = 0;
  if (offset + sizeof number <= bytes.size()) std::memcpy(&number, &bytes[offset], sizeof number);
  return number;
}

// An Ogg Vorbis file gives its rate in its first page and its count of samples in its last. A
// scene names hundreds of clips, and this is many times quicker than opening a decoder for each.
float ReadLength(const std::string& path) {
  constexpr std::streamoff kFirstPage = 58;
  constexpr std::streamoff kLargestPage = 65307;
  constexpr std::size_t kRateOffset = 40;
  constexpr std::string_view kLastPageMark("OggS\0", 5);
  constexpr std::size_t kCountOffset = 6;

  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  // A file that failed to open reports -1 and leaves here too.
  if (size < kFirstPage) return 0;
  std::string head(kFirstPage, '\0');
  // The tail is as long as the largest possible page, so it holds the start of the last page, or
  // the whole of a smaller file.
  std::string tail(std::min(size, kLargestPage), '\0');
  file.seekg(0).read(head.data(), std::ssize(head));
  file.seekg(size - std::ssize(tail)).read(tail.data(), std::ssize(tail));
  const std::size_t lastPage = tail.rfind(kLastPageMark);
  const auto rate = NumberAt<std::uint32_t>(head, kRateOffset);
  if (head.find("vorbis") == std::string::npos || lastPage == std::string::npos || rate == 0)
    return 0;
  // A count of 88200 at a rate of 44100 gives 2 seconds.
  return static_cast<float>(NumberAt<std::int64_t>(tail, lastPage + kCountOffset)) / rate;
}

}  // namespace

AudioClip AudioClip::Load(const std::string& name) {
  AudioClip clip;
  clip.name_ = name;
  clip.path_ = ContentPath("sounds/" + name + ".ogg");
  clip.length_ = ReadLength(clip.path_);
  if (clip.length_ <= 0) throw ContentError(clip.path_ + ": not a readable sound");
  Service<Audio>().Expect(clip);
  return clip;
}

AudioClip::Samples AudioClip::Decode() const {
  SndfileHandle file(path_);
  if (file.error() != SF_ERR_NO_ERROR) throw ContentError(path_ + ": " + file.strError());
  Samples samples{.channels = file.channels(), .rate = file.samplerate()};
  samples.values.resize(file.frames() * file.channels());
  // The second resize drops whatever the decoder promised but did not deliver.
  samples.values.resize(file.readf(samples.values.data(), file.frames()) * file.channels());
  return samples;
}

}  // namespace Quorvale

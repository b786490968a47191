// A recorded sound. Loading one reads only its length; it is decoded when it is first heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvale {

class AudioClip {
 public:
  struct Samples {
    std::vector<std::int16_t> values;  // The channels in turn.
    int channels = 1;
    int rate = 0;
  };

  // From "sounds/<name>.ogg". Throws ContentError, as Decode does.
  static AudioClip Load(const std::string& name);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }  // In seconds.
  Samples Decode() const;

 private:
  std::string name_;
  std::string path_;
  float length_ = 0;
};

}  // namespace Quorvale

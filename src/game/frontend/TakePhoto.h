// Saves a camera's view as a JPEG file.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class Camera;

class TakePhoto : public Component {
 public:
  static void Describe(Description<TakePhoto>& type);

  // Wherever this platform keeps photos; a toast says how it went. The game runs on afterwards.
  void SaveImageInGallery();
  // Into "Editor Snap Shot" in the data folder.
  void CaptureImageJPG();

  Ref<Camera> cam;
  std::string ImageName = "Image";
  int QulityMultiplier = 1;
  int width = 2400;  // Of the last capture.
  int height = 1024;
  std::string galleryFolder = "/storage/emulated/0/DCIM/Camera";

 private:
  std::string FileName(const char* timeFormat) const;
  void Capture(const std::string& path);
  void SaveOnAndroid(const std::string& fileName);
};

}  // namespace Quorvale

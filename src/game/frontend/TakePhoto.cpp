/*
 * Renders the camera at a multiple of the screen size and saves the picture under a time-stamped
 * name. SaveImageInGallery picks the folder by platform and turns any standard exception into a
 * notice, so the helpers report trouble by throwing. CaptureImageJPG uses the same naming and
 * capture steps but lets exceptions through to its caller.
 */
#include "game/frontend/TakePhoto.h"

#include <ctime>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "game/frontend/Tost.h"

namespace Quorvale {
namespace {

std::string PathIn(const std::string& folder, const std::string& name) {
  // Without this check an empty folder would give "/name", a path at the root of the file system.
  if (folder.empty()) throw ContentError("there is no folder for it");
  return folder + "/" + name;
}

}  // namespace

QUORVALE_COMPONENT(TakePhoto);

void TakePhoto::Describe(Description<TakePhoto>& type) {
  type.Field("cam", &TakePhoto::cam);
  type.Field("ImageName", &TakePhoto::ImageName);
  type.Field("QulityMultiplier", &TakePhoto::QulityMultiplier);
  type.Operation("SaveImageInGallery", &TakePhoto::SaveImageInGallery);
  type.Operation("CaptureImageJPG", &TakePhoto::CaptureImageJPG);
}

// It is all over within the frame, so neither the time scale nor the camera has to be touched.
void TakePhoto::SaveImageInGallery() {
  const Device& device = Service<Device>();
  const std::string fileName = FileName("%Y%m%d_%H%M%S");
  Tost::show("Saving Image");
  try {
    // Returning from inside the try block keeps the Android steps under the same catch as the
    // others.
    if (device.platform == Platform::Android) return SaveOnAndroid(fileName);
    // The editor saves to the pictures folder as Windows does; the remaining platforms use the
    // data folder.
    const bool windows =
        device.platform == Platform::Windows || device.platform == Platform::Editor;
    const std::string path =
        PathIn(windows ? Service<Desktop>().picturesFolder : device.dataFolder, fileName);
    Capture(path);
    Tost::Answer("Image saved to: " + path);
  } catch (const std::exception& failure) {
    Tost::Answer(std::string("Failed to save image: ") + failure.what());
  }
}

void TakePhoto::CaptureImageJPG() {
  if (!cam) return;
  const std::string path =
      PathIn(Service<Device>().dataFolder, "Editor Snap Shot/" + FileName("%x %X"));
  // The folder is joined outside FileName, which would turn its slash into a dash.
  Capture(path);
  Log::Info("Image Saved at: {}", path);
}

std::string TakePhoto::FileName(const char* timeFormat) const {
  const std::time_t now = std::time(nullptr);
  char stamp[64];
  std::strftime(stamp, sizeof stamp, timeFormat, std::localtime(&now));
  std::string name = ImageName + "_" + stamp + ".jpg";
  // Runs over the whole name, so neither the stamp nor ImageName can add a folder or a colon:
  // "14:30:05" becomes "14-30-05", and an ImageName of "a/b" becomes "a-b".
  std::ranges::replace_if(
      name, [](char c) { return c == ':' || c == '/' || c == '\\'; }, '-');
  return name;
}

void TakePhoto::Capture(const std::string& path) {
  // A multiplier below 1 counts as 1. A 1920 by 1080 screen with a multiplier of 2 gives a picture
  // of 3840 by 2160.
  const IVec2 size = IVec2(Service<Input>().ScreenSize()) * std::max(QulityMultiplier, 1);
  width = size.x;
  height = size.y;
  Service<Renderer>().Capture(*cam, width, height).Save(path);
}

void TakePhoto::SaveOnAndroid(const std::string& fileName) {
  const std::string permission = "android.permission.WRITE_EXTERNAL_STORAGE";
  auto& android = Service<AndroidBridge>();
  if (!android.HasPermission(permission)) android.RequestPermission(permission);
  // Both paths are built before the capture, so an empty folder fails before anything is rendered
  // or written.
  const std::string ownPath = PathIn(Service<Device>().dataFolder, fileName);
  const std::string galleryPath = PathIn(galleryFolder, fileName);
  Capture(ownPath);
  // The picture is saved to the data folder first and copied from there, so a copy stays behind in
  // the game's own folder.
  WriteFile(galleryPath, ReadFile(ownPath));
  // Asks Android to index the new file, since gallery apps list what the media store knows rather
  // than what lies in the folder.
  android.CallStatic("android.media.MediaScannerConnection", "scanFile",
                     {android.CurrentActivity().value(), std::vector{galleryPath},
                      std::vector<std::string>{"image/jpeg"}, nullptr});
  Tost::show("Image saved in your gallery");
}

}  // namespace Quorvale

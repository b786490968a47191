/*
 * Checks what the home scene hands to the device: links and shared text on a desktop, and on
 * Android the calls made through the bridge. The bridge records calls as text, and TakeCalls
 * empties that record, so a check sees only what was called since the last one. Tests also make a
 * method fail, take the activity away or block the photo folder, and expect a toast, another way
 * to quit or no call at all.
 */
#include <gmock/gmock.h>

#include "engine/assets/Bitmap.h"
#include "engine/base/Files.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "game/frontend/AcceptTermsPanel.h"
#include "game/frontend/ConsoleX.h"
#include "game/frontend/Home.h"
#include "game/frontend/MiniSupportPanel.h"
#include "game/frontend/TakePhoto.h"
#include "game/frontend/Tost.h"

namespace Quorvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::StartsWith;

TEST_F(Home, LinksOpenOnlyWebAddressesAndSharingCopiesOnADesktop) {
  addresses.termsPage = "https://terms.invalid/";
  addresses.privacyPage = "https://privacy.invalid/";
  addresses.storePage = "https://store.invalid/game";
  // Set, but not a web address, so it must be refused with a toast of its own and stay out of
  // handedOver.
  addresses.makerPage = "file:///bin/sh";
  preferences.SetInt("TermsAreAccepted", 0);
  Visit();
  // Refusing asks for a quit, which is only recorded here, so the same terms can still be accepted
  // below.
  Press({"Terms link", "Privacy link", "Refuse button"});
  EXPECT_TRUE(device.quitRequested);
  EXPECT_EQ(preferences.GetInt("TermsAreAccepted"), 0) << "refused, not accepted";
  Press({"Accept button"});
  TakeToasts();
  Press({"Support/Rate", "Support/Feedback", "Support/Maker", "Support/Share"});
  game.Step(2);
  // Browser and clipboard feed one list, so this checks the order of the presses too: the unset
  // link and the refused one leave no entry between the store page and the shared text.
  EXPECT_THAT(handedOver,
              ElementsAre(addresses.termsPage, addresses.privacyPage, addresses.storePage,
                          EndsWith("on edge! \n\n Download now: " + addresses.storePage)));
  EXPECT_THAT(TakeToasts(), ElementsAre("This link is not set", "This link cannot be opened",
                                        "Copied to the clipboard"));
}

class OnAndroid : public Home {
 protected:
  OnAndroid() {
    // The platform is set before the scene loads, so that its objects start as on Android; the
    // calls made by loading are then dropped.
    device.platform = Platform::Android;
    Visit();
    TakeCalls();
  }

  Texts TakeCalls() { return std::exchange(android.calls, {}); }

  AndroidBridge& android = Service<AndroidBridge>();
};

TEST_F(OnAndroid, ToastsAndClosesThroughTheActivity) {
  Tost::show("Boo");
  EXPECT_THAT(TakeCalls(), ElementsAre("currentActivity.runOnUiThread(runnable)",
                                       "android.widget.Toast.makeText(currentActivity, \"Boo\", 0)",
                                       "makeText.show()"));
  auto& terms = game.Get<AcceptTermsPanel>("Terms");
  terms.CancelBtnCE();
  EXPECT_THAT(TakeCalls(), ElementsAre("currentActivity.finishAffinity()"));
  EXPECT_FALSE(device.quitRequested);

  // With the activity's method failing, the way out falls back to the device's own quit, which the
  // successful call above left alone.
  android.failingMethods = {"finishAffinity"};
  terms.CancelBtnCE();
  EXPECT_THAT(TakeCalls(), Contains(EndsWith("\"Failed to close the app\", 0)")));
  EXPECT_TRUE(device.quitRequested);

  android.hasActivity = false;
  Tost::show("Boo");
  EXPECT_EQ(TakeCalls(), Texts());
}

TEST_F(OnAndroid, TheLogIsSharedOnceUntilTheGameIsBack) {
  Visit();  // The console lasts the run, and another made with the scene gives way to it.
  EXPECT_EQ(&game.Get<ConsoleX>("Log console"), ConsoleX::D.Get());
  TakeCalls();
  ConsoleX::D->Log("one");
  ConsoleX::D->Share();
  // Stands for the share sheet coming up in front of the game. Until focus is back a second Share
  // adds nothing, so two calls give one sheet.
  game.input.FeedFocusLoss();
  game.RunFor(1);
  ConsoleX::D->Share();
  const Texts sheet{"new android.content.Intent",
                    "Intent.setAction(ACTION_SEND)",
                    "Intent.setType(\"text/plain\")",
                    "Intent.putExtra(EXTRA_SUBJECT, \"Share ConsoleX\")",
                    "Intent.putExtra(EXTRA_TEXT, \"Log\none\")",
                    "android.content.Intent.createChooser(Intent, \"Share your high score\")",
                    "currentActivity.startActivity(createChooser)"};
  EXPECT_EQ(TakeCalls(), sheet);
  game.input.hasFocus = true;
  game.Step();
  ConsoleX::D->Share();
  EXPECT_EQ(TakeCalls(), sheet);

  // The support panel's share waits for nothing, so two taps give two sheets.
  auto& support = game.Get<MiniSupportPanel>("Support");
  support.ShareClickCE();
  support.ShareClickCE();
  game.Step(2);
  const Texts calls = TakeCalls();
  EXPECT_EQ(std::ranges::count(calls, "Intent.putExtra(EXTRA_SUBJECT, \"Play Quorvale now\")"), 2);
  EXPECT_EQ(std::ranges::count(calls, sheet.back()), 2);
}

TEST_F(OnAndroid, APhotoIsARealJpegAndLeavesTheGameRunning) {
  Window::EnsureOffscreen();
  game.LoadYaml(
      "[{name: Eye, Camera: {clearColor: [1, 0, 0]}, TakePhoto: {cam: ., QulityMultiplier: 2}}]");
  // The picture is the screen times the multiplier: 32 * 2 = 64 wide. The clear colour is pure
  // red, and asking for a lead of only 100 over green allows for JPEG loss.
  game.input.FeedScreenSize({32, 24});
  auto& photo = game.Get<TakePhoto>("Eye");
  photo.galleryFolder = device.dataFolder + "/gallery";

  photo.SaveImageInGallery();
  const Texts files = ListFiles(photo.galleryFolder);
  ASSERT_THAT(files, ElementsAre(MatchesRegex("Image_[0-9]{8}_[0-9]{6}.jpg")));
  const std::string path = photo.galleryFolder + "/" + files[0];
  const Bitmap picture = Bitmap::Load(path);
  EXPECT_EQ(picture.width, 64);
  EXPECT_GT(picture.At(32, 24).r, picture.At(32, 24).g + 100);
  EXPECT_THAT(android.calls, Contains(StartsWith("currentActivity.requestPermissions")));
  for (const char* toast : {"\"Saving Image\"", "\"Image saved in your gallery\""})
    EXPECT_THAT(android.calls, Contains(testing::HasSubstr(toast)));
  EXPECT_THAT(TakeCalls(),
              Contains("android.media.MediaScannerConnection.scanFile(currentActivity, [\"" + path +
                       "\"], [\"image/jpeg\"], null)"));

  photo.galleryFolder = path;  // A file, so no folder can be made there.
  photo.SaveImageInGallery();
  EXPECT_THAT(TakeCalls(), Contains(testing::HasSubstr("Failed to save image: ")));
  // A failed save must also leave time running and the camera drawing to the screen, or the game
  // could not go on.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(photo.cam->targetTexture);

  photo.CaptureImageJPG();
  EXPECT_THAT(ListFiles(device.dataFolder + "/Editor Snap Shot"),
              ElementsAre(MatchesRegex("Image_[^/:]+")));
}

}  // namespace
}  // namespace Quorvale

/*
 * Pairs style buttons with grading profiles by position and keeps one of them selected. SetUp
 * builds the lists, restores the stored index and applies it; after that each click goes through
 * Choose, which stores and applies the new one. The same index picks the button, its border and
 * its profile, so the lists must keep one order and length.
 */
#include "game/ui/EnviroStylePicker.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PostVolume.h"
#include "engine/ui/Button.h"
#include "game/ui/StoredSettings.h"
#include "game/ui/TagClass.h"

namespace Quorvale {

void EnviroStylePicker::SetUp(SceneObject& area, std::vector<Asset<PostProfile>> profiles,
                              Ref<PostVolume> volume) {
  AllStyleSelectBtns = area.GetAllInChildren<Button>();
  std::erase_if(AllStyleSelectBtns,
                [&](const Ref<Button>& button) { return !button->Object().ActiveSelf(); });
  // Leaves profiles_ empty on a mismatch, so Choose then turns down every index.
  if (AllStyleSelectBtns.empty() || AllStyleSelectBtns.size() != profiles.size()) {
    Log::Error("Enviro Style UI does not match with Enviro Style Volume");
    return;
  }
  profiles_ = std::move(profiles);
  volume_ = volume;
  const int count = static_cast<int>(AllStyleSelectBtns.size());
  for (int index = 0; index < count; ++index) {
    const Ref<TagClassA> border =
        AllStyleSelectBtns[index]->Object().Parent()->GetInChildren<TagClassA>();
    AllStyleSelectBorder.emplace_back(&border->Object());
    AllStyleSelectBtns[index]->OnClick.Add(this, [this, index] { Choose(index); });
  }

  auto& preferences = Service<Preferences>();
  SelectedEnviroStyle = preferences.GetInt(StoredSettings::kEnviroStyle, -1);
  // Catches both the -1 of a missing setting and an index from a longer list: with 4 styles, a
  // stored 6 is replaced.
  if (SelectedEnviroStyle < 0 || SelectedEnviroStyle >= count) {
    // Keeps the default inside a short list: with 2 styles it can be 1 at most.
    SelectedEnviroStyle = std::min(StoredSettings::kDefaultEnviroStyle, count - 1);
    preferences.SetInt(StoredSettings::kEnviroStyle, SelectedEnviroStyle);
  }
  Apply();
}

void EnviroStylePicker::Choose(int index) {
  if (index < 0 || index >= std::ssize(profiles_)) return;
  // The exchange selects the new index and returns the old one, so choosing the same style again
  // writes no preference.
  if (std::exchange(SelectedEnviroStyle, index) != index) {
    Service<Preferences>().SetInt(StoredSettings::kEnviroStyle, index);
  }
  Apply();
}

void EnviroStylePicker::Apply() const {
  for (int i = 0; i < std::ssize(AllStyleSelectBorder); ++i)
    AllStyleSelectBorder[i]->SetActive(i == SelectedEnviroStyle);
  volume_->profile = profiles_[SelectedEnviroStyle];
}

}  // namespace Quorvale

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
  std::vector<Ref<Button>> buttons = area.GetAllInChildren<Button>();
  std::erase_if(buttons, [&](const Ref<Button>& button) { return !button->Object().ActiveSelf(); });
  if (buttons.empty() || buttons.size() != profiles.size()) {
    Log::Error("Enviro Style UI does not match with Enviro Style Volume");
    return;
  }
  profiles_ = std::move(profiles);
  volume_ = volume;
  const int count = static_cast<int>(buttons.size());
  for (int index = 0; index < count; ++index) {
    const Ref<TagClassA> border = buttons[index]->Object().Parent()->GetInChildren<TagClassA>();
    borders_.emplace_back(&border->Object());
    buttons[index]->OnClick.Add(this, [this, index] { Choose(index); });
  }

  auto& preferences = Service<Preferences>();
  selected_ = preferences.GetInt(StoredSettings::kEnviroStyle, -1);
  if (selected_ < 0 || selected_ >= count) {
    selected_ = std::min(StoredSettings::kDefaultEnviroStyle, count - 1);
    preferences.SetInt(StoredSettings::kEnviroStyle, selected_);
  }
  Apply();
}

void EnviroStylePicker::Choose(int index) {
  if (index < 0 || index >= std::ssize(profiles_)) return;
  if (std::exchange(selected_, index) != index) {
    Service<Preferences>().SetInt(StoredSettings::kEnviroStyle, index);
  }
  Apply();
}

void EnviroStylePicker::Apply() const {
  for (int i = 0; i < std::ssize(borders_); ++i) borders_[i]->SetActive(i == selected_);
  volume_->profile = profiles_[selected_];
}

}  // namespace Quorvale

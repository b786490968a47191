#include "game/ui/InterfaceSound.h"

#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "game/core/AudioManager2D.h"

namespace Quorvale {

void PlayInterfaceSound(const std::string& name) {
  if (AudioManager2D::instance && !name.empty()) AudioManager2D::instance->PlaySFX(name);
}

QUORVALE_COMPONENT(ClickSound);

void ClickSound::Describe(Description<ClickSound>& type) {
  type.Field("sound", &ClickSound::sound);
}

void ClickSound::Awake() {
  // Bound rather than added, so that it outlasts those who clear the button's listeners.
  Ref(Object().Get<Button>())->OnClick.Bind(this, [this] { PlayInterfaceSound(sound); });
}

}  // namespace Quorvale

#include "engine/platform/Preferences.h"
#include "game/core/AudioManager2D.h"
#include "playtest/Playthrough.h"
namespace Quorvale {
void Playthrough::StartNewGame(int character) {
  pilot.game.Load("PlayScene");
  AudioManager2D::instance->SelectedCharacterIndex = character;
}
void Playthrough::Continue() {}
}  // namespace Quorvale

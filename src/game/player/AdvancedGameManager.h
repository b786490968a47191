// The rules of a play scene and its control scheme. With the keyboard it also lets keys press the
// HUD's buttons, which a captured cursor cannot reach.
#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class Image;

enum class GameType { DieWhenYouAreCaught, DieWhenYourHealthIsRunOut };
enum class ControllerType { PcAndConsole, Mobile };

struct ButtonAccessKey {
  static void Describe(Description<ButtonAccessKey>& type);

  // Clicks the button if it can be clicked, and says whether it could.
  bool KeyPressed() const;

  Ref<Button> TargetButton;
  Key keyCode = Key::None;
};

// The pictures of the touch controls, which Tab hides and shows.
struct Mobile_UI_Toggle_Visibility {  // NOLINT(readability-identifier-naming)
  static void Describe(Description<Mobile_UI_Toggle_Visibility>& type);

  void Inintilize();
  void ToggleUIVisiblity();

  std::vector<Ref<Image>> AllMobileUIsList;
  std::vector<Color> AllUIsColorsList;
  bool toggleBool = true;
};

class AdvancedGameManager : public Component {
 public:
  static constexpr const char* kDifficultyKey = "Difficulty";
  static constexpr int kNormalDifficulty = 1;

  static void Describe(Description<AdvancedGameManager>& type);

  void Awake() override;
  void Start() override;
  void Update() override;

  // The joystick and the look pad, which never show under the keyboard scheme.
  static void ShowTouchControls(bool shown);

  static inline Ref<AdvancedGameManager> Instance;
  static inline bool isPcControls = true;

  GameType gameType = GameType::DieWhenYouAreCaught;
  ControllerType controllerType = ControllerType::PcAndConsole;
  bool blueUVLightAttack = true;
  bool canPlayerEscapeByClickEnough = true;
  int neededClickAmountToEscape = 10;
  float durationForClickingTime = 3;
  int Difficulty = kNormalDifficulty;
  Mobile_UI_Toggle_Visibility MobileUIToggleVisibility;
  std::vector<ButtonAccessKey> ButtonAcessKeyList;  // The first that can be clicked wins.
};

}  // namespace Quorvale

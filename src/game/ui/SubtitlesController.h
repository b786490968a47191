// Looks subtitles up in the language of the chosen character.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/ui/SubtitleType.h"

namespace Quorvale {

class Data;

enum class LocalizationType { None, Hindi, English, Turkish, Chinese };

// The texts of one language.
struct SubtileLanguageSpecificSO {
  static constexpr std::string_view kFolder = "subtitles";
  void Read(const Data& data, SceneObject* from);

  // Gives every subtitle that has no entry an empty one.
  void SetEnumDetails();
  void ClearAndSetEnumDetails();

  std::map<SubtitleType, std::string> subtitles;
};

struct SubtitleDataUnitSO {
  static constexpr std::string_view kFolder = "subtitles";
  static void Describe(Description<SubtitleDataUnitSO>& type);

  Asset<SubtileLanguageSpecificSO> englishSubtitles;
  Asset<SubtileLanguageSpecificSO> hindiSubtitles;
};

class SubtitlesController : public Component {
 public:
  static void Describe(Description<SubtitlesController>& type);

  // Nothing if the language has no such entry, or before the controller has started.
  std::optional<std::string> GetSubtitleText(SubtitleType subtitleType) const;

  void Start() override;

  Asset<SubtitleDataUnitSO> subtitleDataUnitSo;
  LocalizationType localizationType = LocalizationType::None;
  Asset<SubtileLanguageSpecificSO> languageSpecificSO;
};

}  // namespace Quorvale

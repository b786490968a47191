/*
 * Reads each language's subtitles into a map and answers lookups from one of them. Start picks the
 * language from the stored character, and GetSubtitleText then searches that map alone, so a text
 * missing in one language is not sought in the other.
 */
#include "game/ui/SubtitlesController.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {

QUORVALE_COMPONENT(SubtitlesController);

void SubtileLanguageSpecificSO::Read(const Data& data, SceneObject* /*from*/) {
  data.AllowOnly({"subtitles"});
  for (const Data& entry : data["subtitles"].Entries()) {
    // A misspelt key fails the load here, so it cannot turn into a subtitle that is silently
    // missing.
    const std::optional<SubtitleType> type = EnumFromName<SubtitleType>(entry.Key());
    if (!type) entry.Fail("'" + entry.Key() + "' is no SubtitleType");
    subtitles[*type] = entry.As<std::string>();
  }
}

void SubtileLanguageSpecificSO::SetEnumDetails() {
  // Counts up until a value has no name. try_emplace leaves texts that are already there
  // untouched.
  for (int value = 0; !EnumName(static_cast<SubtitleType>(value)).empty(); ++value) {
    subtitles.try_emplace(static_cast<SubtitleType>(value));
  }
}

void SubtileLanguageSpecificSO::ClearAndSetEnumDetails() {
  subtitles.clear();
  SetEnumDetails();
}

void SubtitleDataUnitSO::Describe(Description<SubtitleDataUnitSO>& type) {
  type.Field("englishSubtitles", &SubtitleDataUnitSO::englishSubtitles).Required();
  type.Field("hindiSubtitles", &SubtitleDataUnitSO::hindiSubtitles).Required();
}

void SubtitlesController::Describe(Description<SubtitlesController>& type) {
  type.Field("subtitleDataUnitSo", &SubtitlesController::subtitleDataUnitSo).Required();
}

void SubtitlesController::Start() {
  // Index 0 is the Hindi speaker, and any other index gets English. It is read once, so a later
  // change of character does not switch the language here.
  const bool hindi = Service<Preferences>().GetInt(StoredSettings::kCharacter) == 0;
  localizationType = hindi ? LocalizationType::Hindi : LocalizationType::English;
  languageSpecificSO =
      hindi ? subtitleDataUnitSo->hindiSubtitles : subtitleDataUnitSo->englishSubtitles;
}

std::optional<std::string> SubtitlesController::GetSubtitleText(SubtitleType subtitleType) const {
  if (!languageSpecificSO) return std::nullopt;
  const auto found = languageSpecificSO->subtitles.find(subtitleType);
  if (found == languageSpecificSO->subtitles.end()) return std::nullopt;
  return found->second;
}

}  // namespace Quorvale

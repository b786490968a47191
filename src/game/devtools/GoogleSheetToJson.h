// Downloads a published spreadsheet as comma-separated text and turns its rows into records.
#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace Quorvale {

class GoogleSheetToJson : public Component {
 public:
  using Record = std::map<std::string, std::string>;  // Cells by their column's heading.

  static void Describe(Description<GoogleSheetToJson>& type);
  // A record for each line after the headings that is not blank. Quotes mean nothing here. One
  // too large to keep is logged, and gives none.
  static std::vector<Record> ReadCsv(std::string_view text);

  void Start() override;
  void SaveJsonToFile(const std::string& json) const;

  std::string googleSheetUrl;  // The configured one unless set; with neither, nothing is fetched.
  std::string outputFileName = "SheetData.json";
  std::vector<Record> records;

 private:
  Routine Download();
};

}  // namespace Quorvale

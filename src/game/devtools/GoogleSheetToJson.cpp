/*
 * Fetches comma-separated text from a URL and turns it into records keyed by column heading. Start
 * settles on a URL and launches Download, which polls the request once a frame and, on success,
 * replaces records with the result of ReadCsv; on failure it logs the error and leaves records
 * alone. ReadCsv cuts the text into lines and each line into cells with the same Split. Download
 * writes no file: SaveJsonToFile stores whatever text its caller hands it.
 */
#include "game/devtools/GoogleSheetToJson.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Description.h"
#include "game/core/Configuration.h"
#include "game/devtools/Trimmed.h"

namespace Quorvale {
namespace {

// As many as the largest download can hold with a separator each. Short rows are filled out, so
// without a bound a few kilobytes of headings and blank-ended rows would ask for gigabytes.
constexpr std::size_t kMostCells = std::size_t{1} << 20;

// The trimmed pieces between the separators, empty ones included. Quotes mean nothing here.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The pieces are views into text, so they hold only as long as the caller's buffer does.
  std::vector<std::string_view> pieces;
  // The <= lets a text that ends in a separator yield its last empty piece: "a,b," gives "a", "b"
  // and "". Empty text gives one empty piece, so the result is never empty and ReadCsv can take
  // lines.front() unchecked.
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find(separator, begin), text.size());
    pieces.push_back(Trimmed(text.substr(begin, end - begin)));
    begin = end + 1;
  }
  return pieces;
}

}  // namespace

QUORVALE_COMPONENT(GoogleSheetToJson);

void GoogleSheetToJson::Describe(Description<GoogleSheetToJson>& type) {
  type.Field("googleSheetUrl", &GoogleSheetToJson::googleSheetUrl);
  type.Field("outputFileName", &GoogleSheetToJson::outputFileName);
}

void GoogleSheetToJson::Start() {
  if (googleSheetUrl.empty()) googleSheetUrl = Service<Configuration>().spreadsheet;
  if (!googleSheetUrl.empty()) StartRoutine(Download());
}

void GoogleSheetToJson::SaveJsonToFile(const std::string& json) const {
  const std::string path = Service<Device>().dataFolder + "/" + outputFileName;
  ReplaceFile(path, json);
  Log::Info("JSON file saved to: {}", path);
}

Routine GoogleSheetToJson::Download() {
  Log::Info("Starting download from: {}", googleSheetUrl);
  WebRequest request = WebRequest::Get(googleSheetUrl);
  while (!request.Poll()) co_await NextFrame();
  if (request.Succeeded()) {
    Log::Info("Google Sheet downloaded successfully!");
    Log::Info("Processing CSV data...");
    records = ReadCsv(request.Text());
  } else {
    Log::Error("Failed to download Google Sheet: {}", request.Error());
  }
}

std::vector<GoogleSheetToJson::Record> GoogleSheetToJson::ReadCsv(std::string_view text) {
  std::vector<Record> records;
  const std::vector<std::string_view> lines = Split(text, '\n');
  const std::vector<std::string_view> headings = Split(lines.front(), ',');
  // Split has already trimmed the lines, so one that holds only spaces or a carriage return counts
  // as blank here and in the loop below.
  const auto rows = std::ranges::count_if(lines | std::views::drop(1),
                                          [](std::string_view line) { return !line.empty(); });
  // Checked before any row is filled out. For example, 2,000 rows under 600 headings make
  // 1,200,000 cells, above the limit of 1,048,576, and the result is empty.
  if (static_cast<std::size_t>(rows) * headings.size() > kMostCells) {
    Log::Error("The spreadsheet has more than {} cells", kMostCells);
    return records;
  }
  for (std::size_t row = 1; row < lines.size(); ++row) {
    if (lines[row].empty()) continue;
    std::vector<std::string_view> cells = Split(lines[row], ',');
    // Makes every heading's index valid: a short row gains empty cells, and cells beyond the last
    // heading are dropped.
    cells.resize(headings.size());
    Record& record = records.emplace_back();
    // Copies heading and cell into strings, so records outlive the downloaded text. Where two
    // columns share a heading, the later one wins.
    for (std::size_t i = 0; i < headings.size(); ++i) record[std::string(headings[i])] = cells[i];
  }
  return records;
}

}  // namespace Quorvale

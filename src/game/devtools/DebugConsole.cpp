/*
 * A small text console. Other components add commands through Offer; a submitted line goes to Run,
 * which echoes it and then lists the commands or runs the one of that name. All output goes
 * through Print, which keeps the latest lines and rewrites the transcript.
 */
#include "game/devtools/DebugConsole.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/devtools/Trimmed.h"

namespace Quorvale {
namespace {

constexpr std::size_t kLinesShown = 12;

bool SameWord(std::string_view a, std::string_view b) {
  // The letter is taken as unsigned char because tolower is undefined for negative values.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

QUORVALE_COMPONENT(DebugConsole);

void DebugConsole::Describe(Description<DebugConsole>& type) {
  type.Field("input", &DebugConsole::input).Required();
  type.Field("transcript", &DebugConsole::transcript).Required();
}

void DebugConsole::Awake() {
  input->OnSubmit.Add(this, &DebugConsole::Run);
  Print("Press ` to type and Esc to stop. \"help\" lists the commands.");
}

// After the input has had its turn, or it would take the opening key for text.
void DebugConsole::LateUpdate() {
  if (Service<Input>().Pressed(Key::Backquote)) input->Focus();
}

void DebugConsole::Offer(std::span<const ConsoleCommand> commands) {
  // Appends copies, so several components may offer commands; of two with the same name, the first
  // offered runs.
  commands_.insert(commands_.end(), commands.begin(), commands.end());
}

void DebugConsole::Run(const std::string& line) {
  // The whole trimmed line is the name, so commands take no arguments. It is a view into the line
  // and must not outlive it.
  const std::string_view name = Trimmed(line);
  if (name.empty()) return;
  Print(fmt::format("> {}", name));

  // Tested before the table, so an offered command called "help" would never run.
  if (SameWord(name, "help")) {
    for (const ConsoleCommand& each : commands_)
      Print(fmt::format("{}: {}", each.name, each.description));
    return;
  }
  const auto command = std::ranges::find_if(
      commands_, [&](const ConsoleCommand& each) { return SameWord(each.name, name); });
  if (command == commands_.end())
    return Print(fmt::format("Unknown command \"{}\". Try \"help\".", name));

  // Lives until Run returns, so what the command logs appears in the transcript. Print must not
  // log, or it would call itself through this.
  const Log::Watcher echo(
      [this](Log::Level, std::string_view message) { Print(std::string(message)); });
  command->run();
}

void DebugConsole::Print(std::string line) {
  lines_.push_back(std::move(line));
  // One line in, at most one out, so a single removal keeps the limit of 12.
  if (lines_.size() > kLinesShown) lines_.pop_front();
  transcript->text.clear();
  for (const std::string& each : lines_) transcript->text += each + '\n';
}

}  // namespace Quorvale

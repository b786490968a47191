// The testers' console: it lists commands, runs the one that is typed and shows what that logged.
// The key left of 1 takes the keyboard, and Escape gives it back.
#pragma once

#include <deque>
#include <span>

#include "engine/scene/Component.h"

namespace Quorvale {

class Text;
class TextInput;

struct ConsoleCommand {
  std::string_view name;
  std::string_view description;
  void (*run)();
};

class DebugConsole : public Component {
 public:
  static void Describe(Description<DebugConsole>& type);

  void Awake() override;
  void LateUpdate() override;

  void Offer(std::span<const ConsoleCommand> commands);
  // A command's name in any case, or "help".
  void Run(const std::string& line);

  Ref<TextInput> input;
  Ref<Text> transcript;

 private:
  void Print(std::string line);

  std::vector<ConsoleCommand> commands_;
  std::deque<std::string> lines_;
};

}  // namespace Quorvale

// quorvale-view: contact sheets of models, prefabs, levels and scenes.
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "view/Viewer.h"

namespace {

constexpr const char* kUsage = R"(Draws a contact sheet with the game's renderer.
  models NAME...        each model, turned to each of --turns
  prefabs NAME...       the same for prefabs, at each of --times
  level NAME [POSE...]  a baked level; every cell if there is no pose
  scene NAME [POSE...]  a running scene; its own camera and canvas if there is no pose
A pose is "x,y,z,yaw[,pitch]", or the name of a cell or an object, which "@yaw[,pitch[,back]]"
may follow.)";

}  // namespace

int main(int argc, char** argv) {
  using namespace Quorvale;
  // The keys are also the values that the "kind" option accepts, so the lookup with at() below
  // can't fail once parsing has succeeded. A new kind needs its entry here and a line in kUsage.
  const std::map<std::string, void (Viewer::*)()> kinds{{"models", &Viewer::ShowModels},
                                                        {"prefabs", &Viewer::ShowPrefabs},
                                                        {"level", &Viewer::ShowLevel},
                                                        {"scene", &Viewer::ShowScene}};
  ViewOptions options;
  std::string kind;
  std::string out = "view.png";
  CLI::App app(kUsage);
  // Applies only to options added after it, so it must stay ahead of them. It makes the help show
  // the initial values from ViewOptions as defaults.
  app.option_defaults()->always_capture_default();
  app.add_option("kind", kind)->required()->check(CLI::IsMember(kinds));
  // Being required guarantees at least one subject, which ShowLevel and ShowScene rely on when
  // they take the front one.
  app.add_option("subjects", options.subjects)->required();
  app.add_option("--out", out, "A PNG or JPEG file");
  // Shoot compares these exact words, so a new one needs a case there as well.
  app.add_option("--torch", options.torch)->check(CLI::IsMember({"on", "off", "both"}));
  app.add_option("--turns", options.turns, "Degrees; 0 is the front")->delimiter(',');
  // Times must rise because the world only steps forward: after 2, a time of 1 would show the
  // world still at 2 s.
  app.add_option("--times", options.times, "Seconds after loading, rising")->delimiter(',');
  app.add_option("--with", options.with,
                 "More YAML for a prefab, such as 'Door: {isLocked: true}'");
  app.add_option("--state", options.state,
                 "Of every animator, held there from the load; its motions start at 0 s");
  app.add_option("--number", options.numbers, "An animator's parameter, such as 'locomotion=1.2'");
  app.add_option("--pitch", options.pitch, "Degrees to look down on a model");
  // Zoom is used as a divisor, for the field of view or for the camera's distance, so zero must be
  // kept out.
  app.add_option("--zoom", options.zoom)->check(CLI::PositiveNumber);
  app.add_option("--aim", options.aim, "Where to look at a model: 0 is its foot, 1 its top");
  app.add_option("--width", options.width, "Of each picture")->check(CLI::Range(16, 4096));
  // Zero can't be given here; it is the default, and leaving the option out is how to have
  // PlanSheet choose. The same holds for --width.
  app.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
  app.add_option("--quality", options.quality)->check(CLI::Range(0, 2));
  app.add_option("--profile", options.profile);
  app.add_flag("--lightning", options.lightning);
  app.add_flag("--gizmos", options.gizmos);
  // Returns from main on a bad argument, and also after --help, before any window or world exists.
  CLI11_PARSE(app, argc, argv);

  try {
    Log::SetTerminalLevel(Log::Level::Warning);
    // Comes before the Viewer, whose constructor already asks for the renderer.
    Window::EnsureOffscreen();
    Viewer viewer(options);
    (viewer.*kinds.at(kind))();
    // Reached only if every picture succeeded; a failure in any of them leaves no partial sheet.
    viewer.Sheet().Save(out);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
  return 0;
}

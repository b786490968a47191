// quorvale-bench: measures the whole game on a fixed route, against its budgets.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "benchmarks/Allocations.h"
#include "benchmarks/Walk.h"
#include "engine/base/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/SceneNames.h"

namespace Quorvale {
namespace {

constexpr IVec2 kScreen{1280, 720};
constexpr float kFrameTime = 1.0F / 30;
constexpr int kFramesBetweenShots = 60;
constexpr int kFramesUntilPlay = 90;  // The black screen and the fade from it.
// The frame budgets are set for a machine that draws an unfurnished corridor in this long: about
// 30,000 triangles with normal maps, four lamps, the torch and its shadow, fog and the post pass.
// Ours runs faster or slower from one hour to the next, so the route is also weighed against such a
// corridor, drawn just after it.
constexpr const char* kCorridorScene = "BareCorridor";
constexpr int kCorridorFrames = 300;
constexpr double kReferenceCorridorMs = 20;
constexpr float kCorridorEyeSlack = 0.05F;  // Metres; a player left standing does not move at all.
// The budgets are for a machine of this many cores; the software rasteriser would take them all.
constexpr const char* kRasteriserThreads = "8";

struct Figure {
  const char* key;
  double value;
  double budget;  // At quality 0; negative for none.
};

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Of all threads. Unlike the time on the wall, it hardly depends on what else the machine is doing.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ContentMb() {
  double bytes = 0;
  for (const std::string& folder : {SourceContentFolder(), BakedContentFolder()}) {
    for (const std::string& file : ListFiles(folder)) {
      bytes +=
          static_cast<double>(std::filesystem::file_size(std::filesystem::path(folder) / file));
    }
  }
  return bytes / 1024 / 1024;
}

class Bench {
 public:
  explicit Bench(int quality) : quality_(quality) { harness_.input.FeedScreenSize(kScreen); }

  std::vector<Figure> Run(const std::string& shots, int stride) {
    const double homeLoad = Load(kHomeScene);
    Walk::StoreCheckpoint();
    const double playLoad = Load(kPlayScene);
    Settle();

    std::vector<double> frameMs, processorMs, logicMs, allocations, drawCalls, triangles;
    for (Walk walk(harness_); walk.Advance();) {
      if (harness_.world.Frame() % stride != 0) {
        harness_.Step();
        continue;
      }
      const double processorAtStart = ProcessorSeconds();
      const std::uint64_t allocationsAtStart = AllocationCount();
      const double start = Seconds();
      harness_.Step();
      const double stepped = Seconds();
      Draw(stride == 1);
      const double drawn = Seconds();
      allocations.push_back(static_cast<double>(AllocationCount() - allocationsAtStart));
      processorMs.push_back((ProcessorSeconds() - processorAtStart) * 1000);
      frameMs.push_back((drawn - start) * 1000);
      logicMs.push_back((stepped - start) * 1000);
      drawCalls.push_back(renderer_.Stats().drawCalls);
      triangles.push_back(renderer_.Stats().triangles);
      if (!shots.empty() && frameMs.size() * stride % kFramesBetweenShots == 0) {
        renderer_.Capture(kScreen.x, kScreen.y)
            .Save(fmt::format("{}/{:04}.jpg", shots, frameMs.size()));
      }
    }
    const double median = Percentile(frameMs, 0.5);
    const double p99 = Percentile(frameMs, 0.99);
    // Before the corridor adds to them.
    const double peakMemoryMb = PeakMemoryMb();
    const double playLoadFrameMs = longestLoadFrameMs_;
    const double corridor = CorridorMs();
    if (!harness_.Errors().empty()) throw std::runtime_error("errors were logged on the way");

    return {{"frame_ms_median", median, 25},
            {"frame_ms_p99", p99, 40},
            {"frame_cpu_ms_median", Percentile(processorMs, 0.5), -1},
            {"corridor_ms_median", corridor, -1},
            {"frame_median_to_corridor", median / corridor, 25 / kReferenceCorridorMs},
            {"frame_p99_to_corridor", p99 / corridor, 40 / kReferenceCorridorMs},
            {"draw_calls_max", Percentile(drawCalls, 1), 150},
            {"triangles_max", Percentile(triangles, 1), 150'000},
            {"logic_ms_median", Percentile(logicMs, 0.5), 0.5},
            {"allocations_per_frame", Percentile(allocations, 0.5), 0},
            {"home_load_s", homeLoad, 1},
            {"play_load_s", playLoad, 2},
            {"play_load_frame_ms_max", playLoadFrameMs, -1},
            {"peak_memory_mb", peakMemoryMb, 400},
            {"content_mb", ContentMb(), 80}};
  }

 private:
  // As the game's loop draws: each frame is started while the last one is finished, and is
  // finished while the next is started, unless no frame follows it at once.
  void Draw(bool followed = true) {
    renderer_.SetQuality(quality_);  // Whatever the game has chosen for itself.
    renderer_.Start();
    renderer_.Finish();
    renderer_.Draw(kScreen.x, kScreen.y);
    if (!followed) renderer_.Finish();
  }

  // Past the black screen and the fade from it.
  void Settle() {
    for (int frame = 0; frame < kFramesUntilPlay; ++frame) {
      harness_.Step();
      Draw();
    }
  }

  // The median frame of the empty corridor, seen from its end with the torch lit.
  double CorridorMs() {
    Load(kCorridorScene);
    Settle();
    const Vec3 eye = Camera::Active()->Object().Position();
    std::vector<double> frameMs;
    for (int frame = 0; frame < kCorridorFrames; ++frame) {
      const double start = Seconds();
      harness_.Step();
      Draw();
      frameMs.push_back((Seconds() - start) * 1000);
    }
    // A view that wandered off, say to a wall close by, would be cheaper than the corridor.
    if (Distance(Camera::Active()->Object().Position(), eye) > kCorridorEyeSlack)
      throw std::runtime_error("the view moved in the corridor");
    return Percentile(frameMs, 0.5);
  }

  // Up to the end of the scene's first frame. The loading text keeps moving only while no frame
  // on the way takes long; the home scene brings that text with it, so only later loads show it.
  double Load(const std::string& scene) {
    const double start = Seconds();
    longestLoadFrameMs_ = 0;
    harness_.world.LoadScene(scene);
    while (harness_.world.Loading()) {
      const double frameStart = Seconds();
      harness_.Step();
      Draw();
      longestLoadFrameMs_ = std::max(longestLoadFrameMs_, (Seconds() - frameStart) * 1000);
    }
    return Seconds() - start;
  }

  int quality_;
  double longestLoadFrameMs_ = 0;  // Of the last load.
  Window window_{{.size = kScreen, .offscreen = true}};
  Harness harness_{{.frameTime = kFrameTime}};
  Renderer& renderer_ = Service<Renderer>();
};

void PrintTable(const std::vector<Figure>& figures) {
  fmt::print("{:24}{:>10}{:>10}\n", "", "measured", "budget");
  for (const auto& [key, value, budget] : figures) {
    fmt::print("{:24}{:10.{}f}", key, value, value == std::floor(value) ? 0 : 2);
    if (budget >= 0) fmt::print("{:10}{}", budget, value > budget ? "  over" : "");
    fmt::print("\n");
  }
}

void PrintJson(const std::vector<Figure>& figures) {
  for (const Figure& figure : figures) {
    fmt::print("{}\"{}\": {:g}", &figure == figures.data() ? "{" : ", ", figure.key, figure.value);
  }
  fmt::print("}}\n");
}

}  // namespace
}  // namespace Quorvale

int main(int argc, char** argv) {
  using namespace Quorvale;
  bool json = false;
  int quality = 0;
  int stride = 1;
  std::string shots;
  CLI::App app("Walks a fixed route through the hospital at 1280x720 and prints what it cost.");
  app.add_flag("--json", json, "Print one JSON object instead of a table");
  app.add_option("--quality", quality)->check(CLI::Range(0, Renderer::kQualityLevels - 1));
  app.add_option("--shots", shots, "A folder for a picture of every other second of the route");
  app.add_option("--stride", stride, "Draw only every Nth frame, for a quicker run")
      ->check(CLI::Range(1, 60));
  CLI11_PARSE(app, argc, argv);

  setenv("LP_NUM_THREADS", kRasteriserThreads, 0);  // Unless told otherwise.
  try {
    (json ? PrintJson : PrintTable)(Bench(quality).Run(shots, stride));
    return 0;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
  }
}

// Shoots each shot list of content/films with the game's own renderer.
#include <future>

#include "bake/common/Picture.h"
#include "bake/films/Darkroom.h"
#include "bake/films/FilmWriter.h"
#include "bake/films/Shot.h"
#include "bake/jobs/Job.h"
#include "engine/base/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace Quorvale::Bake {
namespace {

void ShootFilm(const Data& film, const std::string& path) {
  film.AllowOnly({"size", "frameRate", "quality", "worn", "defaults", "shots"});
  const auto size = film["size"].As<IVec2>();
  const auto frameRate = film["frameRate"].As<int>();
  const bool worn = film.Get("worn", false);
  const std::vector<Data>& shots = film["shots"].Items();

  Window::EnsureOffscreen();
  World world;
  Service<Renderer>().SetQuality(Renderer::kQualityLevels - 1);
  FilmWriter writer(size, frameRate, film["quality"].As<int>());
  int number = 0;
  for (const Data& own : shots) {
    // The Shot keeps a reference to this plan, and the printing task reads it too, so it must
    // outlive both.
    Data plan = film.Optional("defaults");
    plan.Merge(own);
    const int first = number;
    // "until" counts from the start of the film, so rounding errors do not add up over the shots.
    // At 24 frames a second, 1.02 and 2.04 end at frames 24 and 49.
    const auto end = static_cast<int>(std::lround(plan["until"].As<double>() * frameRate));
    if (end <= first) own.Fail("this shot ends before it begins");

    // Each frame is developed and encoded while the next is drawn.
    Shot shot(world, plan);
    // Declared after the plan, so that if drawing throws, this future is destroyed first and waits
    // for its task while the plan still exists.
    std::future<void> printing;
    for (; number < end; ++number) {
      const float time = static_cast<float>(number - first) / static_cast<float>(frameRate);
      const bool last = &own == &shots.back() && number + 1 == end;
      Bitmap frame = shot.Take(time, size);
      // Waiting here keeps the frames in order and the writer in one thread at a time. It also
      // rethrows what went wrong in the previous frame.
      if (printing.valid()) printing.get();
      printing = std::async(std::launch::async, [&, frame = std::move(frame), time, number, last] {
        writer.Add(Develop(frame, plan, time, number, worn), last);
      });
    }
    // The plan ends with this pass of the loop, so the last task must finish first. The check
    // above ensures at least one frame, hence a valid future.
    printing.get();
  }
  writer.Save(path);
}

const Planner kFilms([](std::vector<Job>& jobs) {
  for (const std::string& name : RecipeNames("films")) {
    const std::string list = "content/films/" + name + ".yaml";
    // The inputs and needs decide when a film is baked again. A need ending in a slash stands for
    // each job under that prefix. The run function copies its strings because it is called after
    // this loop is over.
    jobs.push_back({.name = "films/" + name,
                    .inputs = {list, "tools/bake/films", "src/engine/render", "content/shaders",
                               "content/profiles", "content/animators", "content/prefabs/figures",
                               "content/prefabs/films"},
                    .needs = {"level/", "models/", "materials/", "figures/", "motions/", kFontsJob},
                    .slow = true,
                    .exclusive = true,
                    .run = [name, list](const Output& output) {
                      ShootFilm(Data::Load(ProjectFolder() + "/" + list),
                                output.Path("films/" + name + ".ogv"));
                    }});
  }
});

}  // namespace
}  // namespace Quorvale::Bake

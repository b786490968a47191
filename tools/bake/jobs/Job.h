// The unit of baking. Each kind of content has a planner that lists its jobs; a job runs only when
// no result is cached for its inputs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Quorvale::Bake {

// Where a running job puts its results.
class Output {
 public:
  explicit Output(std::string folder) : folder_(std::move(folder)) {}

  // The path to write a piece of content such as "models/bed.model" to. Its folder exists.
  std::string Path(const std::string& content) const;

 private:
  std::string folder_;
};

struct Job {
  std::string name;  // "kind/what", such as "models/bed".

  // Everything that shapes the result: recipes and the baker's own sources, as files or folders
  // relative to the project.
  std::vector<std::string> inputs;
  // Any further text that does, such as the job's own share of a file that many jobs read.
  std::string recipe;
  // Jobs whose results this one reads, through ContentPath. A name ending in '/' stands for all
  // the other jobs that begin with it.
  std::vector<std::string> needs;

  bool slow = false;       // With --reuse-slow, an out-of-date result will do.
  bool exclusive = false;  // Runs alone on the main thread, so it may use a World and draw.

  // Runs beside other jobs unless exclusive. It fails by throwing.
  std::function<void(const Output&)> run;
};

// Declare one at namespace scope to add a kind of content to the baker.
class Planner {
 public:
  using Plan = void (*)(std::vector<Job>& jobs);

  explicit Planner(Plan plan);
  static std::vector<Job> PlanAll();
};

// The names, without ".yaml", of the recipes below a folder of content/, sorted.
std::vector<std::string> RecipeNames(const std::string& folder);

// Calls body(0) to body(count - 1), spread over all cores.
void ParallelFor(int count, const std::function<void(int)>& body);

}  // namespace Quorvale::Bake

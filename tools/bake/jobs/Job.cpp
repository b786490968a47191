/*
 * Gathers the planners into one sorted list of jobs and offers helpers for output paths, recipe
 * names and parallel loops.
 */
#include "bake/jobs/Job.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

// Planners register while globals are still being constructed, in no fixed order across source
// files, so the list is made on first use.
std::vector<Planner::Plan>& Plans() {
  static std::vector<Planner::Plan> plans;
  return plans;
}

}  // namespace

std::string Output::Path(const std::string& content) const {
  const std::filesystem::path path = folder_ + "/" + content;
  std::filesystem::create_directories(path.parent_path());
  return path;
}

Planner::Planner(Plan plan) { Plans().push_back(plan); }

std::vector<Job> Planner::PlanAll() {
  std::vector<Job> jobs;
  for (const Plan plan : Plans()) plan(jobs);
  std::ranges::sort(jobs, {}, &Job::name);
  return jobs;
}

std::vector<std::string> RecipeNames(const std::string& folder) {
  constexpr std::string_view kEnding = ".yaml";
  std::vector<std::string> names = ListFiles(SourceContentFolder() + "/" + folder, kEnding);
  for (std::string& name : names) name.resize(name.size() - kEnding.size());
  return names;
}

// Threads draw the next index from one counter, so a slow body holds up no others. The caller
// works too, which also covers an unknown number of cores.
void ParallelFor(int count, const std::function<void(int)>& body) {
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int i = next++; i < count; i = next++) body(i);
  };
  std::vector<std::future<void>> others;
  const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
  for (int i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, work));
  work();
  // Throws again what a body threw on another thread.
  for (std::future<void>& other : others) other.get();
}

}  // namespace Quorvale::Bake

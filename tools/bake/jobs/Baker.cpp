/*
 * Works out which jobs are wanted, with all they need, and bakes those whose results are not in
 * the cache. Scheduling happens first, in one thread, and builds a map of tasks linked to their
 * needs. Run then alternates between worker threads for ordinary jobs and the calling thread for
 * exclusive ones. Task states, the running count and the installed names are shared under one
 * mutex, which is released while a job bakes. Results are linked into the content folder, and a
 * complete, successful bake ends by clearing files that no job installed.
 */
#include "bake/jobs/Baker.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "bake/jobs/Cache.h"
#include "engine/base/Data.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace Quorvale::Bake {
namespace {

namespace fs = std::filesystem;

// Every job depends on the layout of the files it writes.
constexpr const char* kFileFormats = "src/engine/assets";

std::string Digest(std::string_view bytes) {
  return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

class Baker {
 public:
  Baker(const std::vector<Job>& jobs, const BakeOptions& options)
      : jobs_(jobs), options_(options), cache_(options.cacheFolder) {
    for (const Job& job : jobs) {
      if (options.prefixes.empty() || IsAskedFor(job)) Schedule(job);
    }
  }

  bool Run() {
    // An exclusive job may free ordinary ones, so the rounds repeat until an exclusive round has
    // run nothing. If C needs exclusive B, which needs A, the first round runs A and B, and the
    // second runs C.
    do {
      std::vector<std::jthread> workers;
      for (int i = 0; i < options_.threads; ++i) workers.emplace_back([this] { Work(false); });
    } while (Work(true) > 0);  // The workers have ended by now.

    bool succeeded = true;
    for (const auto& [name, task] : tasks_) {
      // Still waiting means that a need failed or was itself left out, or that jobs need each
      // other in a ring.
      if (task.state == State::Waiting) Log::Error("{}: left out for want of what it needs", name);
      succeeded &= task.state == State::Done;
    }
    // After a partial or failed bake, installed_ lacks the files of the other jobs, and clearing
    // would delete them.
    if (succeeded && options_.prefixes.empty()) RemoveLeftovers();
    return succeeded;
  }

 private:
  enum class State { Waiting, Running, Done, Failed };

  struct Task {
    const Job* job = nullptr;
    std::vector<const Task*> needs;
    State state = State::Waiting;
    std::string inputs;  // A digest of each.
    std::string digest;  // Of the result in use.
  };

  bool IsAskedFor(const Job& job) const {
    return std::ranges::any_of(options_.prefixes,
                               [&](const std::string& each) { return job.name.starts_with(each); });
  }

  const Task* Schedule(const Job& job) {
    // A std::map does not move its entries, so this reference and the pointers in needs survive
    // the recursion that adds more tasks.
    Task& task = tasks_[job.name];
    // Ends the recursion for a job reached by a second path, and for a ring of needs, since the
    // job is recorded before its needs are followed.
    if (task.job == &job) return &task;
    if (task.job != nullptr) throw ContentError("two jobs are named " + job.name);
    task.job = &job;
    task.inputs = DigestOfInput(kFileFormats) + job.recipe;
    for (const std::string& input : job.inputs) task.inputs += DigestOfInput(input);
    for (const std::string& need : job.needs) {
      const bool isGroup = need.ends_with('/');
      const std::size_t before = task.needs.size();
      for (const Job& other : jobs_) {
        if (&other != &job && (isGroup ? other.name.starts_with(need) : other.name == need)) {
          task.needs.push_back(Schedule(other));
        }
      }
      // An empty group is allowed, but a missing single job fails this one before it can start.
      if (!isGroup && task.needs.size() == before) {
        Log::Error("{}: needs '{}', which no recipe makes", job.name, need);
        task.state = State::Failed;
      }
    }
    return &task;
  }

  const std::string& DigestOfInput(const std::string& input) {
    // Empty means not yet worked out, as a digest has 16 digits. For a folder, file names are
    // digested with the contents, so a rename counts as a change.
    std::string& digest = inputDigests_[input];
    if (digest.empty()) {
      const fs::path path = fs::path(options_.projectFolder) / input;
      std::string bytes = fs::is_regular_file(path) ? ReadFile(path) : "";
      for (const std::string& file : ListFiles(path)) bytes += file + ReadFile(path / file);
      digest = Digest(bytes);
    }
    return digest;
  }

  // Slow jobs go first, so that the short ones fill the time beside them.
  Task* FindReady(bool exclusive) {
    Task* ready = nullptr;
    for (auto& [name, task] : tasks_) {
      const bool canRun =
          task.state == State::Waiting && task.job->exclusive == exclusive &&
          std::ranges::all_of(task.needs, [](auto* need) { return need->state == State::Done; });
      if (canRun && (ready == nullptr || task.job->slow)) ready = &task;
    }
    return ready;
  }

  // Runs jobs until no more can become ready; returns how many.
  int Work(bool exclusive) {
    std::unique_lock lock(mutex_);
    for (int count = 0;; ++count) {
      Task* task = nullptr;
      // With nothing ready but a job running, a thread waits, as that job may free others. With
      // nothing running either, no more can become ready.
      changed_.wait(lock,
                    [&] { return (task = FindReady(exclusive)) != nullptr || running_ == 0; });
      if (task == nullptr) return count;
      task->state = State::Running;
      ++running_;
      lock.unlock();
      const State outcome = Perform(*task);
      lock.lock();
      task->state = outcome;
      --running_;
      // Wakes all the threads: one finished job may free several, and after the last one the idle
      // threads must see that they can leave.
      changed_.notify_all();
    }
  }

  State Perform(Task& task) {
    const Job& job = *task.job;
    const std::size_t number = ++started_;
    try {
      // A need's digest is settled before its state becomes Done under the lock, so it can be read
      // here without locking.
      for (const Task* need : task.needs) task.inputs += need->digest;
      const std::string digest = Digest(task.inputs);
      std::optional<std::string> result = cache_.Find(job, digest);
      // An outdated slow result will do unless the job was asked for by prefix. A full bake has no
      // prefixes, so there it applies to any slow job.
      if (!result && job.slow && options_.reuseSlow && !IsAskedFor(job)) {
        result = cache_.FindNewest(job);
      }
      if (!result) {
        const auto start = std::chrono::steady_clock::now();
        result = cache_.Produce(job, digest);
        const std::chrono::duration<float> taken = std::chrono::steady_clock::now() - start;
        if (!options_.quiet) {
          fmt::print(stderr, "[{}/{}] Baked {} in {:.1f} s\n", number, tasks_.size(), job.name,
                     taken.count());
        }
      }
      // Taken from the result's folder name, not from the digest above, because a reused slow
      // result may be older. Jobs that need this one are then keyed to what they really used.
      task.digest = fs::path(*result).filename();
      Install(*result);
      return State::Done;
    } catch (const std::exception& failure) {
      Log::Error("{}: {}", job.name, failure.what());
      return State::Failed;
    }
  }

  void Install(const fs::path& result) {
    for (const std::string& file : ListFiles(result)) {
      // Claims the name under the lock before touching the file, so the second of two jobs writing
      // the same file fails.
      if (const std::scoped_lock lock(mutex_); !installed_.insert(file).second) {
        throw ContentError("another job also writes " + file);
      }
      const fs::path place = fs::path(options_.contentFolder) / file;
      std::error_code error;
      if (fs::equivalent(result / file, place, error)) continue;
      fs::create_directories(place.parent_path());
      // The old file must go first, since neither linking nor this copy replaces an existing one.
      fs::remove(place);
      fs::create_hard_link(result / file, place, error);
      // Hard links cannot cross file systems, so a copy is the fallback.
      if (error) fs::copy_file(result / file, place);
    }
  }

  void RemoveLeftovers() const {
    for (const std::string& file : ListFiles(options_.contentFolder)) {
      if (!installed_.contains(file)) fs::remove(fs::path(options_.contentFolder) / file);
    }
  }

  const std::vector<Job>& jobs_;
  const BakeOptions& options_;
  Cache cache_;
  std::map<std::string, std::string> inputDigests_;
  std::map<std::string, Task> tasks_;
  std::set<std::string> installed_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // Atomic because Perform raises it outside the mutex. It counts cached jobs too, so printed
  // numbers may skip.
  std::atomic<std::size_t> started_ = 0;
  int running_ = 0;
};

}  // namespace

bool BakeAll(const std::vector<Job>& jobs, const BakeOptions& options) {
  return Baker(jobs, options).Run();
}

}  // namespace Quorvale::Bake

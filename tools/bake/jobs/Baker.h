// Brings a content folder up to date: runs the jobs that need it, side by side and each after those
// it needs, and links every result into place.
#pragma once

#include <string>
#include <vector>

#include "bake/jobs/Job.h"

namespace Quorvale::Bake {

struct BakeOptions {
  std::string projectFolder;
  std::string contentFolder;
  std::string cacheFolder;
  // Bake only the jobs that begin with one of these, and what they need.
  std::vector<std::string> prefixes;
  int threads = 1;
  bool reuseSlow = false;
  bool quiet = false;
};

// A job that fails is logged, and only those that need it are left out. Returns whether all is
// well.
bool BakeAll(const std::vector<Job>& jobs, const BakeOptions& options);

}  // namespace Quorvale::Bake

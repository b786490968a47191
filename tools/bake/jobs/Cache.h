// Finished results, one folder for each job and digest of its inputs. Several checkouts may share
// one cache, even while they bake at the same time.
#pragma once

#include <optional>
#include <string>

#include "bake/jobs/Job.h"

namespace Quorvale::Bake {

class Cache {
 public:
  explicit Cache(std::string folder) : folder_(std::move(folder)) {}

  // Each gives the folder that holds a result.
  std::optional<std::string> Find(const Job& job, const std::string& digest) const;
  std::optional<std::string> FindNewest(const Job& job) const;
  std::string Produce(const Job& job, const std::string& digest) const;

 private:
  std::string FolderOf(const Job& job) const { return folder_ + "/" + job.name + ".results"; }

  std::string folder_;
};

}  // namespace Quorvale::Bake

/*
 * Runs the baker on two small jobs in a scratch project and checks which of them run, in what
 * order, and what is left in the content folder. Each job notes its name as it starts, and each
 * bake clears those notes first, so a list covers one bake only.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "bake/jobs/Baker.h"
#include "engine/base/Files.h"
#include "support/Harness.h"

namespace Quorvale::Bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A bed made from its recipe, and a ward made from the bed.
class BakerTest : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the folder and the path already exist.
  BakerTest() { WriteFile(recipe, "iron"); }

  std::vector<std::string> BakeAndListWhatRan(bool shouldSucceed = true) {
    ran.clear();
    EXPECT_EQ(BakeAll(jobs, options), shouldSucceed);
    return ran;
  }

  ScratchFolder project;
  std::string recipe = project.Path() + "/bed.txt";
  BakeOptions options{.projectFolder = project.Path(),
                      .contentFolder = project.Path() + "/content",
                      .cacheFolder = project.Path() + "/cache",
                      .threads = 3,
                      .quiet = true};
  std::vector<std::string> ran;
  // The ward is listed first although it needs the bed, so the expected order can only come from
  // `needs`. That names a group by its prefix, models/.
  std::vector<Job> jobs{{.name = "levels/ward",
                         .needs = {"models/"},
                         .exclusive = true,
                         .run =
                             [this](auto& output) {
                               ran.emplace_back("ward");
                               WriteFile(output.Path("ward"),
                                         "a ward, " + ReadFile(options.contentFolder + "/bed"));
                             }},
                        {.name = "models/bed", .inputs = {"bed.txt"}, .run = [this](auto& output) {
                           ran.emplace_back("bed");
                           WriteFile(output.Path("bed"), ReadFile(recipe) + " bed");
                         }}};
};

TEST_F(BakerTest, RunsOnlyWhatAChangeTouches) {
  EXPECT_THAT(BakeAndListWhatRan(), ElementsAre("bed", "ward"));
  EXPECT_THAT(BakeAndListWhatRan(), IsEmpty());
  WriteFile(recipe, "rusty");
  EXPECT_THAT(BakeAndListWhatRan(), ElementsAre("bed", "ward"));
  EXPECT_EQ(ReadFile(options.contentFolder + "/ward"), "a ward, rusty bed");

  // With the ward's job gone nothing has to run, yet its old output must leave the content folder.
  jobs.erase(jobs.begin());
  EXPECT_THAT(BakeAndListWhatRan(), IsEmpty());
  EXPECT_THAT(ListFiles(options.contentFolder), ElementsAre("bed"));
}

TEST_F(BakerTest, AFailureIsNotCachedAndHoldsBackWhatNeedsIt) {
  // The bed notes its name before it reads the recipe, so a failed run is listed too. The ward
  // never appears, and the second bake tries the bed again.
  std::filesystem::remove(recipe);
  EXPECT_THAT(BakeAndListWhatRan(false), ElementsAre("bed"));
  EXPECT_THAT(BakeAndListWhatRan(false), ElementsAre("bed"));
}

}  // namespace
}  // namespace Quorvale::Bake

/*
 * Packs the prints of the recipe files into one square texture and tells where each lies. The
 * constructor settles the places from sizes alone and keeps each recipe in its slot, and Paint
 * later fills the same slots. The layout follows from the recipes only, so separately loaded
 * atlases agree as long as the recipes do.
 */
#include "bake/materials/PrintAtlas.h"

#include "bake/jobs/Job.h"
#include "bake/materials/PrintPainter.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr int kSide = 2048;
// Each print's edge is drawn out into a margin, so that its neighbours do not show at a distance.
constexpr int kMargin = 4;

}  // namespace

PrintAtlas PrintAtlas::Load() {
  Data recipes = Data::Parse("{}", "prints");
  for (const std::string& file : RecipeNames("props/prints")) {
    recipes.Merge(Data::Load(ContentPath("props/prints/" + file + ".yaml")));
  }
  return PrintAtlas(recipes);
}

PrintAtlas::PrintAtlas(const Data& recipes) {
  std::vector<Slot> slots;
  for (const Data& recipe : recipes.Entries()) slots.push_back({recipe, {}, PrintSize(recipe)});
  // Stable, so that prints of equal height keep their order and the layout does not vary.
  std::ranges::stable_sort(slots, std::greater(), [](const Slot& slot) { return slot.size.y; });

  // Tallest first, each goes on the first shelf that has room left for it.
  std::vector<IVec2> shelfEnds;
  int bottom = 0;
  for (Slot& slot : slots) {
    // A print of 100 by 50 takes up 108 by 58.
    const IVec2 room = slot.size + 2 * kMargin;
    auto end =
        std::ranges::find_if(shelfEnds, [&](IVec2 each) { return each.x + room.x <= kSide; });
    if (end == shelfEnds.end()) {
      // The first print on a shelf sets its height. Those that come later are no taller, so they
      // fit as well.
      end = shelfEnds.emplace(end, 0, bottom);
      bottom += room.y;
    }
    // The width is tested too, since a print wider than the atlas is given a new shelf without
    // fitting on it.
    if (bottom > kSide || room.x > kSide) slot.recipe.Fail("the atlas has no room for this print");
    slot.corner = *end + kMargin;
    end->x += room.x;
    slots_.emplace(slot.recipe.Key(), slot);
  }
}

PrintArea PrintAtlas::AreaOf(const Data& name) const {
  const auto found = slots_.find(name.Text());
  if (found == slots_.end()) name.Fail("no print is named '" + name.Text() + "'");
  const Slot& slot = found->second;
  // Leaves out the margin, so that props show only the print itself.
  return {Vec2(slot.corner) / Vec2(kSide), Vec2(slot.corner + slot.size) / Vec2(kSide)};
}

Picture PrintAtlas::Paint() const {
  Picture atlas(kSide, kSide);
  for (const auto& [name, slot] : slots_) {
    const Picture print = PaintPrint(slot.recipe);
    for (int y = -kMargin; y < slot.size.y + kMargin; ++y) {
      for (int x = -kMargin; x < slot.size.x + kMargin; ++x) {
        // Points in the margin take the nearest pixel of the print: x = -3 reads column 0.
        const IVec2 inside = glm::clamp(IVec2(x, y), IVec2(0), slot.size - 1);
        atlas.At(slot.corner.x + x, slot.corner.y + y) = print.At(inside.x, inside.y);
      }
    }
  }
  return atlas;
}

}  // namespace Quorvale::Bake

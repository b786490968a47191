/*
 * Turns recipes into models. Build assembles a recipe's parts into one shape per material,
 * weathers these against the opaque whole, and adds the collision boxes. Assemble and MakePart
 * call each other for nested parts, and MakeUsed brings in other recipes the same way, handing the
 * inherited finish down. One Work travels through it all by reference, so its dice are rolled in a
 * fixed order and an added or removed roll can change everything made after it.
 */
#include "bake/models/ModelBook.h"

#include <array>
#include <numeric>

#include "bake/models/Cloth.h"
#include "bake/models/Decal.h"
#include "bake/models/PartShape.h"
#include "bake/models/Placement.h"
#include "bake/models/Weathering.h"

namespace Quorvale::Bake {
namespace {

// Sixteen uses may nest; the seventeenth is taken for a recipe that uses itself.
constexpr int kDeepestUse = 16;
constexpr float kLongestShade = 0.3F;

// The part keys besides those that name a solid, which IsShapeKey knows. A key that a part newly
// reads must be added here, or CheckKeys rejects it.
constexpr auto kPartKeys = std::to_array<std::string_view>(
    {"use",    "parts",   "print", "decal", "drape",  "over",    "hang",   "step",   "size",
     "curl",   "r",       "round", "sides", "square", "bevel",   "depth",  "border", "wall",
     "folds",  "rough",   "axis",  "scale", "turn",   "at",      "repeat", "around", "about",
     "mirror", "scatter", "in",    "tint",  "jitter", "stretch", "twist",  "vary"});

void CheckKeys(const Data& part) {
  for (const Data& entry : part.Entries()) {
    if (!IsShapeKey(entry.Key()) && std::ranges::count(kPartKeys, entry.Key()) == 0) {
      entry.Fail("a part has no '" + entry.Key() + "'");
    }
  }
}

// A name, or any one of a list of names.
const Data& Pick(const Data& choice, Dice& dice) {
  if (!choice.IsList()) return choice;
  const std::vector<Data>& names = choice.Items();
  if (names.empty()) choice.Fail("nothing to choose from");
  // A roll of 0.7 among 4 names picks index 2. A plain name, returned above, takes no roll, so
  // turning it into a list shifts the rolls that follow.
  return names[static_cast<size_t>(dice.Roll() * static_cast<float>(names.size()))];
}

int RollSeed(Dice& dice) { return static_cast<int>(dice.Roll(0, 10000)); }

bool Glows(std::string_view material) {
  return material.starts_with("lamp_") || material.ends_with("_glow");
}

bool IsSeeThrough(std::string_view material) {
  return material.ends_with("glass") || material.ends_with("_stain");
}

// Leaves out glass and stains. The result is what decals cling to, what sheets are draped over,
// and what Build takes its rays, its reach and its default collision box from.
Shape Opaque(const std::map<std::string, Shape>& shapes) {
  Shape all;
  for (const auto& [material, shape] : shapes) {
    if (!IsSeeThrough(material)) all.Add(shape);
  }
  return all;
}

// The mesh goes by the finish's material, so finishes that share a material end up in one mesh and
// differ there by tint alone.
std::map<std::string, Shape> Finished(Shape shape, const Data& finish) {
  return {{finish["material"].Text(), shape.Tint(finish.Get("tint", Color(1)))}};
}

std::vector<Bounds> CollisionBoxes(const Data& solid, const Bounds& whole, Dice& dice) {
  if (solid.IsScalar()) return solid.As<bool>() ? std::vector{whole} : std::vector<Bounds>();
  std::vector<Bounds> boxes;
  for (const Data& part : solid.Items()) {
    for (const Mat4& place : Placements(part, dice)) {
      boxes.push_back(Bounds::Around(Vec3(0), part["box"].As<Vec3>()).Transformed(place));
    }
  }
  return boxes;
}

}  // namespace

ModelBook::ModelBook(Data finishes, PrintAtlas prints)
    : finishes_(std::move(finishes)), prints_(std::move(prints)) {}

void ModelBook::Add(const Data& recipes) {
  for (const Data& recipe : recipes.Entries()) {
    recipe.AllowOnly({"in", "detail", "mount", "solid", "parts"});
    if (!recipes_.emplace(recipe.Key(), recipe).second) {
      recipe.Fail("a second recipe is named '" + recipe.Key() + "'");
    }
  }
}

ModelData ModelBook::Build(const std::string& name) const {
  const Data& recipe = recipes_.at(name);
  // The sum of the name's characters seeds the dice, so a recipe comes out the same on each bake:
  // "ab" gives 97 + 98 = 195.
  Work work{Dice(std::accumulate(name.begin(), name.end(), 0)), recipe.Get("detail", 1.0F)};
  ShapesByMaterial shapes = Assemble(recipe["parts"], recipe.Find("in"), work);

  const Shape whole = Opaque(shapes);
  const RayTarget target(whole);
  // A diagonal of 1 gives a reach of 0.2; from 1.5 up, the limit of 0.3 holds.
  const float reach = std::min(kLongestShade, glm::length(whole.Extent().Size()) / 5);
  ModelData model;
  for (auto& [material, shape] : shapes) {
    // A decal that met no surface leaves a shape without triangles, which would become an empty
    // mesh.
    if (shape.indices.empty()) continue;
    if (!Glows(material)) Weather(shape, target, reach, recipe.Get("mount", Mount::floor));
    model.meshes.push_back({material, std::move(shape.vertices), {}, std::move(shape.indices)});
  }
  // Comes after the shapes, so rolls spent on placing the boxes cannot alter how the model looks.
  model.collisionBoxes = CollisionBoxes(recipe.Optional("solid"), whole.Extent(), work.dice);
  return model;
}

ModelBook::ShapesByMaterial ModelBook::Assemble(const Data& parts, const Data* finish,
                                                Work& work) const {
  ShapesByMaterial all;
  for (const Data& part : parts.Items()) {
    CheckKeys(part);
    for (const Mat4& place : Placements(part, work.dice)) {
      const bool isDecal = part.Has("decal");
      // One shade for each copy, shared by all its materials: a `vary` of 0.2 leaves between 0.8
      // and 1 of the brightness.
      const Color shade(Vec3(1 - work.dice.Roll(0, part.Get("vary", 0.0F))), 1);
      // A decal sees only what this list has made so far, so it must come after the parts it
      // clings to. It is cut from them where they already stand, hence it is not transformed
      // again.
      for (auto& [material, shape] :
           isDecal ? MakeDecal(part, all, place, work) : MakePart(part, finish, work)) {
        if (!isDecal) shape.Transform(place);
        all[material].Add(shape.Tint(part.Get("tint", Color(1)) * shade));
      }
    }
  }
  return all;
}

ModelBook::ShapesByMaterial ModelBook::MakePart(const Data& part, const Data* finish,
                                                Work& work) const {
  if (part.Has("use")) return MakeUsed(part, finish, work);
  if (part.Has("parts"))
    return Assemble(part["parts"], part.Has("in") ? &part["in"] : finish, work);
  if (part.Has("print")) {
    return Finished(MakePrint(part, work), finishes_[part.Get("in", "print")]);
  }

  const Data& own = FinishOf(part, finish, work);
  const int seed = RollSeed(work.dice);
  std::optional<Shape> shape;
  if (part.Has("drape")) {
    // What the sheet lies over only lends its shape here; its own meshes are dropped, so it must
    // also be a part elsewhere to be seen.
    shape = Drape(part["drape"].As<Vec2>(), part.Get("hang", Vec2(0)),
                  Opaque(Assemble(part.Optional("over"), &part["in"], work)),
                  part.Get("step", 0.1F), seed);
  } else {
    shape = PartShape(
        part,
        {.edgeColor = own.Get("edges", Color(1)), .grain = own.Get("grain", false), .hubs = true},
        work.detail, seed);
  }
  if (!shape) part.Fail("the part has no shape");

  // No two parts show the same patch of their texture. A bare sheet is there to show all of one.
  const Vec2 patch = part.Has("sheet") ? Vec2(0) : Vec2(work.dice.Within(Vec3(2)));
  for (Vertex& vertex : shape->vertices) vertex.uv = vertex.uv * work.detail + patch;
  return Finished(*shape, own);
}

ModelBook::ShapesByMaterial ModelBook::MakeUsed(const Data& part, const Data* finish,
                                                Work& work) const {
  const Data& name = Pick(part["use"], work.dice);
  const auto recipe = recipes_.find(name.Text());
  if (recipe == recipes_.end()) name.Fail("no recipe is named '" + name.Text() + "'");
  if (++work.depth > kDeepestUse) name.Fail("'" + name.Text() + "' uses itself");
  // The last one found wins: an `in` beside the `use` beats the recipe's own, which beats the
  // inherited finish.
  for (const Data* nearer : {recipe->second.Find("in"), part.Find("in")}) {
    if (nearer != nullptr) finish = nearer;
  }
  ShapesByMaterial shapes = Assemble(recipe->second["parts"], finish, work);
  --work.depth;
  return shapes;
}

ModelBook::ShapesByMaterial ModelBook::MakeDecal(const Data& part, const ShapesByMaterial& onto,
                                                 const Mat4& place, Work& work) const {
  const PrintArea area = prints_.AreaOf(Pick(part["decal"], work.dice));
  // The place runs through the middle of the box, so the usual depth of 0.1 reaches 0.05 to either
  // side of it.
  const Vec3 size(part["size"].As<Vec2>(), part.Get("depth", 0.1F));
  return Finished(Decal(Opaque(onto), place * Compose(Vec3(0), Quat(), size), area.min, area.max),
                  finishes_[part.Get("in", "stain")]);
}

Shape ModelBook::MakePrint(const Data& part, Work& work) const {
  const PrintArea area = prints_.AreaOf(Pick(part["print"], work.dice));
  const auto size = part["size"].As<Vec2>();
  const float curl = part.Get("curl", 0.0F);
  const int seed = RollSeed(work.dice);
  return Sheet(size, area.min, area.max, curl > 0 ? 3 : 1).Deform([&](const Vertex& vertex) {
    // Scaled so that a corner at half the size each way becomes (1, 1). The squared length then
    // lifts it by up to twice `curl`, while a point at the origin stays put.
    const Vec2 outward = Vec2(vertex.position) / size * 2.0F;
    const float lift = glm::dot(outward, outward) * Noise(Vec3(outward, 0), seed);
    return vertex.position + kForward * curl * lift;
  });
}

const Data& ModelBook::FinishOf(const Data& part, const Data* inherited, Work& work) const {
  const Data* choice = part.Has("in") ? &part["in"] : inherited;
  if (choice == nullptr) part.Fail("the part needs a finish: say what it is made 'in'");
  // Picked anew on each call, so a list of finishes, even an inherited one, is rolled again for
  // every solid and every copy of it.
  const Data& name = Pick(*choice, work.dice);
  if (!finishes_.Has(name.Text())) name.Fail("no finish is named '" + name.Text() + "'");
  return finishes_[name.Text()];
}

}  // namespace Quorvale::Bake

/*
 * Bakes a level's light: lays out the cells, measures the light at each sample, and returns the
 * lit level. LightBaker works in three stages that share light_: Shine stores direct light, Gather
 * collects one bounce of it, and Layers smooths both and encodes them as pictures. Each stage must
 * be finished for every cell before the next begins, because Gather reads the direct light of
 * other cells and Layers changes it in place. Within a stage a job writes only to its own cell, so
 * cells can run in parallel.
 */
#include "bake/light/LightBake.h"

#include <set>

#include "bake/jobs/Job.h"
#include "bake/light/Grime.h"
#include "bake/light/LevelTracer.h"

namespace Quorvale::Bake {
namespace {

constexpr float kLift = 0.012F;  // How far off its surface a ray starts.
constexpr int kShadowRays = 12;
constexpr int kTrialShadowRays = 3;  // If these agree, the rest are not cast.
constexpr int kBounceRays = 28;
constexpr float kBounceReach = 9;
constexpr float kOcclusionReach = 1.1F;
constexpr int kBuriedRays = kBounceRays / 3;  // More back faces than this: inside something.
constexpr float kFaintestLayer = 0.012F;
constexpr float kGoldenAngle = 2.39996F;

using Kind = LightSample::Kind;

// By circuit, then by sample; empty for a circuit that does not reach the cell.
using CircuitLight = std::vector<std::vector<Vec3>>;

struct CellLight {
  CircuitLight direct;
  CircuitLight bounced;
  std::vector<float> openness;
  std::vector<char> sound;  // False for a sample that is unused or buried.
};

Mat3 BasisAround(const Vec3& axis) {
  // The cross product would vanish if the helper direction ran along the axis, so a nearly
  // vertical axis takes kForward instead. The axis is the third column, so z in this basis runs
  // along it.
  const Vec3 side = Normalized(glm::cross(std::abs(axis.y) > 0.9F ? kForward : kUp, axis));
  return {side, glm::cross(axis, side), axis};
}

// Evenly spread over the unit disc, from the rim inward.
Vec2 SpiralPoint(int index, int count, float turn) {
  const float angle = static_cast<float>(index) * kGoldenAngle + turn;
  // The square root gives every point an equal share of the disc's area. With 12 points the radius
  // falls from about 0.98 at index 0 to about 0.2 at index 11.
  const float radius =
      std::sqrt(1 - (static_cast<float>(index) + 0.5F) / static_cast<float>(count));
  return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

// Averages each sample with its sound neighbours, which also fills in the buried ones.
template <class T>
void Smooth(std::vector<T>& values, const CellLayout& layout, std::vector<char> sound, int blurs) {
  // Each pass reaches one link further, so a buried sample up to four links from a sound one gets
  // filled. The flags are a copy, so filled samples count as buried again in the next call.
  constexpr int kPasses = 4;
  for (int pass = 0; pass < kPasses && !values.empty(); ++pass) {
    std::vector<T> sums(values.size(), T(0));
    std::vector<float> weights(values.size(), 0);
    const auto share = [&](int from, int to) {
      if (!sound[from]) return;
      sums[to] += values[from];
      ++weights[to];
    };
    for (const auto& [a, b] : layout.links) {
      share(a, b);
      share(b, a);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      const bool blurred = pass < blurs && layout.samples[i].kind == Kind::Shell;
      if (weights[i] == 0 || (sound[i] && !blurred)) continue;
      // A sound sample keeps 0.3 of itself: a value of 1 among neighbours averaging 0.5 becomes
      // 0.65. An unsound one takes the average alone.
      values[i] = glm::mix(sums[i] / weights[i], values[i], sound[i] ? 0.3F : 0.0F);
      sound[i] = true;
    }
  }
}

// Drops precision that nobody can see, and that would not compress.
void Coarsen(LevelVertex& each) {
  const auto snap = [](auto& value, float steps) { value = glm::round(value * steps) / steps; };
  snap(each.vertex.position, 4096);
  snap(each.vertex.normal, 32);
  snap(each.vertex.uv, 4096);
  snap(each.lightTexel, 32);
}

class LightBaker {
 public:
  LightBaker(const UnlitLevel& level, const std::vector<CellLayout>& layouts)
      : level_(level), layouts_(layouts), tracer_(level, layouts), light_(layouts.size()) {}

  // Returns the lamps that reach the cell.
  std::vector<int> Shine(int cell) {
    const std::vector<LightSample>& samples = layouts_[cell].samples;
    // Only lamps in this cell or within two portals of it are considered.
    const std::set<int> nearby = WithNeighbours(WithNeighbours({cell}));
    light_[cell].direct.resize(level_.circuits.size());
    std::vector<int> reaching;
    for (int index = 0; index < std::ssize(level_.lamps); ++index) {
      const UnlitLevel::Lamp& lamp = level_.lamps[index];
      if (!nearby.contains(lamp.cell)) continue;
      std::vector<Vec3>& layer = light_[cell].direct[lamp.circuit];
      float total = 0;
      for (std::size_t i = 0; i < samples.size(); ++i) {
        const float share = samples[i].kind == Kind::Unused ? 0 : Share(lamp, samples[i]);
        if (share == 0) continue;
        // The layer gets its size at the first light that arrives, so it stays empty if none does.
        layer.resize(samples.size());
        layer[i] += lamp.light * share;
        total += share;
      }
      // This is a sum over samples, not an average. A lamp below it goes unlisted, but its light
      // stays in the layer.
      if (total > 1) reaching.push_back(index);
    }
    return reaching;
  }

  // Needs the direct light of every cell.
  void Gather(int cell) {
    const CellLayout& layout = layouts_[cell];
    CellLight& light = light_[cell];
    light.bounced.resize(level_.circuits.size());
    light.openness.resize(layout.samples.size());
    light.sound.resize(layout.samples.size());
    for (int i = 0; i < std::ssize(layout.samples); ++i) {
      if (layout.samples[i].kind != Kind::Unused) GatherSample(layout, light, i);
    }
  }

  std::vector<LightLayer> Layers(int cell) {
    const CellLayout& layout = layouts_[cell];
    CellLight& light = light_[cell];
    // Openness comes first because Layer uses it for every circuit. Direct light gets no blur
    // passes, only filled holes, which keeps its shadow edges, while bounced light is blurred in
    // all four passes.
    Smooth(light.openness, layout, light.sound, 2);
    std::vector<LightLayer> layers;
    for (int circuit = 0; circuit < std::ssize(level_.circuits); ++circuit) {
      Smooth(light.direct[circuit], layout, light.sound, 0);
      Smooth(light.bounced[circuit], layout, light.sound, 4);
      if (auto layer = Layer(cell, circuit)) layers.push_back(std::move(*layer));
    }
    return layers;
  }

 private:
  std::set<int> WithNeighbours(const std::set<int>& cells) const {
    std::set<int> grown = cells;
    for (const UnlitLevel::Portal& portal : level_.portals) {
      // Testing cells and not grown limits a call to one portal step, whatever order the portals
      // come in.
      if (cells.contains(portal.cells[0]) || cells.contains(portal.cells[1])) {
        grown.insert(portal.cells.begin(), portal.cells.end());
      }
    }
    return grown;
  }

  // How much of a lamp's light arrives at a sample.
  float Share(const UnlitLevel::Lamp& lamp, const LightSample& sample) const {
    const float away = Distance(lamp.position, sample.position);
    if (away >= lamp.range || away == 0) return 0;
    const Vec3 toLamp = (lamp.position - sample.position) / away;
    float facing = glm::dot(sample.normal, toLamp);
    // Uses the sign of facing before abs removes it, so a double-sided sample casts its rays from
    // the side the lamp is on.
    const Vec3 origin = sample.position + sample.normal * std::copysign(kLift, facing);
    if (sample.doubleSided) facing = std::abs(facing);

    const float reach = away / lamp.range;
    // The SmoothStep argument drops below 1 only in the last quarter of the range, and light
    // reaches zero at its end. The 1 in the divisor keeps the result finite close to the lamp.
    float share =
        facing * (1 - reach * reach * reach) * SmoothStep(4 * (1 - reach)) / (1 + away * away);
    if (lamp.angle < 360) {
      // lamp.angle is the full width of the cone. For 60 degrees the argument is 0 at 30 degrees
      // off the axis and reaches 1 at 15, so the outer half fades.
      share *= SmoothStep(2 * (1 - 2 * AngleBetween(-toLamp, lamp.direction) / lamp.angle));
    }
    if (share <= 0) return 0;

    const Mat3 disc = BasisAround(toLamp);
    int lit = 0;
    for (int ray = 0; ray < kShadowRays; ++ray) {
      // After three rays lit is 0 to 3, and only 0 and 3 divide evenly, which means that all three
      // agree. With 1 or 2 the other nine rays are cast.
      if (ray == kTrialShadowRays && lit % kTrialShadowRays == 0) return lit == 0 ? 0 : share;
      const Vec3 target =
          lamp.position + disc * Vec3(SpiralPoint(ray, kShadowRays, 0) * lamp.size, 0);
      // Stops the ray lamp.size short of its target, so that geometry this close to it casts no
      // shadow. A sample nearer than that counts as lit.
      const float length = Distance(target, origin) - lamp.size;
      if (length <= 0 || !tracer_.IsShadowed({origin, Normalized(target - origin)}, length)) ++lit;
    }
    return share * static_cast<float>(lit) / kShadowRays;
  }

  void GatherSample(const CellLayout& layout, CellLight& light, int index) const {
    const LightSample& sample = layout.samples[index];
    // Neighbouring texels cast different rays, and the blur adds their findings up. Vertices are
    // not blurred, so they all cast the same.
    const int variant =
        sample.kind == Kind::Shell ? index % layout.width + index / layout.width * 2 : 0;
    // A step sideways changes the variant by 1 and a step to the next row by 2, so a texel and its
    // four direct neighbours get five different turns. Column 3 of row 4 has variant 11, hence one
    // fifth of a circle.
    const float turn = static_cast<float>(variant % 5) * 2 * kPi / 5;
    const Mat3 basis = BasisAround(sample.normal);
    int fromInside = 0;
    float openness = 0;
    for (int ray = 0; ray < kBounceRays; ++ray) {
      const Vec2 flat = SpiralPoint(ray, kBounceRays, turn);
      // Raising evenly spread disc points onto the hemisphere favours directions near the normal
      // in proportion to their cosine, so the rays can be averaged without further weights.
      const Vec3 direction = basis * Vec3(flat, std::sqrt(1 - glm::dot(flat, flat)));
      const auto hit =
          tracer_.Trace({sample.position + sample.normal * kLift, direction}, kBounceReach);
      // A hit at a quarter of kOcclusionReach counts as half open, and one at or beyond it as
      // fully open.
      openness += hit ? std::sqrt(Clamp01(hit->distance / kOcclusionReach)) : 1;
      if (!hit) continue;
      if (hit->fromInside) {
        ++fromInside;
        continue;
      }
      const CircuitLight& there = light_[hit->cell].direct;
      for (std::size_t circuit = 0; circuit < there.size(); ++circuit) {
        if (there[circuit].empty()) continue;
        // The limit keeps the bright patch beside a lamp from speckling the room.
        const Vec3 leaving = glm::min(there[circuit][hit->sample], 1.0F) * hit->albedo;
        light.bounced[circuit].resize(layout.samples.size());
        // Dividing by all rays, not just the hits, makes a miss or a back face count as black.
        light.bounced[circuit][index] += leaving / float{kBounceRays};
      }
    }
    light.openness[index] = openness / kBounceRays;
    // kBuriedRays is 28 / 3 = 9 in whole numbers, so the tenth back face makes a sample unsound.
    light.sound[index] = fromInside <= kBuriedRays;
  }

  // Nothing for a circuit too faint to be missed.
  std::optional<LightLayer> Layer(int cell, int circuit) const {
    const CellLayout& layout = layouts_[cell];
    const CellLight& light = light_[cell];
    const int count = static_cast<int>(layout.samples.size());
    LightLayer layer{circuit, Bitmap(layout.width, count / layout.width, {0, 0, 0, 255})};
    float brightest = 0;
    for (int i = 0; i < count; ++i) {
      const LightSample& sample = layout.samples[i];
      if (sample.kind == Kind::Unused) continue;
      const float open = light.openness[i];
      Vec3 sum(0);
      // Corners lose up to half of their direct light: an openness of 0.5 leaves 0.75 of it.
      if (!light.direct[circuit].empty()) sum += light.direct[circuit][i] * (0.5F + 0.5F * open);
      if (!light.bounced[circuit].empty()) sum += light.bounced[circuit][i];
      float cleanness = 1;
      if (circuit == kMainsCircuit) {
        // Uneven by direction, so that walls stay apart where no lamp reaches.
        const float side = 0.9F + 0.2F * sample.normal.y + 0.2F * std::abs(sample.normal.x);
        sum += level_.cells[cell].ambient * side * (0.12F + 0.88F * open * open);
        cleanness = Cleanness(level_.cells[cell], sample, open);
      }
      brightest = std::max({brightest, sum.r, sum.g, sum.b});
      layer.light.pixels[i] = EncodeLight(sum, cleanness);
    }
    // The mains layer is kept however dark it is, since it alone carries the ambient light and the
    // dirt.
    if (circuit != kMainsCircuit && brightest < kFaintestLayer) return std::nullopt;
    return layer;
  }

  const UnlitLevel& level_;
  const std::vector<CellLayout>& layouts_;
  LevelTracer tracer_;
  std::vector<CellLight> light_;
};

}  // namespace

LevelData BakeLight(const UnlitLevel& level) {
  const int count = static_cast<int>(level.cells.size());
  std::vector<CellLayout> layouts(count);
  ParallelFor(count, [&](int cell) { layouts[cell] = CellLayout(level, level.cells[cell]); });

  // The tracer copies triangle corners out of the layouts as it is built, so they must all be
  // filled in by now.
  LightBaker baker(level, layouts);
  ParallelFor(count, [&](int cell) { layouts[cell].cell.lamps = baker.Shine(cell); });
  ParallelFor(count, [&](int cell) { baker.Gather(cell); });
  ParallelFor(count, [&](int cell) { layouts[cell].cell.layers = baker.Layers(cell); });

  LevelData lit{.portals = {level.portals.begin(), level.portals.end()},
                .lamps = {level.lamps.begin(), level.lamps.end()},
                .circuits = level.circuits};
  for (CellLayout& layout : layouts) {
    // Vertices are rounded only after the last ray, because Trace reads their light texels.
    std::ranges::for_each(layout.cell.vertices, Coarsen);
    lit.cells.push_back(std::move(layout.cell));
  }
  return lit;
}

}  // namespace Quorvale::Bake

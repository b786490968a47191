/*
 * Draws small scenes offscreen and checks the colours of the pixels. A test sets up cards, lights
 * or textures, calls Draw() to capture a frame into picture, and then looks at points of the world
 * with At(), at screen positions with Pixel(), or at the number of pixels of one colour with
 * Count(). Those read the last captured frame, so a change shows only after another Draw().
 * Expected colours are mostly plain and compared with a tolerance, while tests that compare two
 * frames ask for equal pixels.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/LevelRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

constexpr IVec2 kScreen{96, 64};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// A camera at the origin that looks along +Z at square cards.
class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    Window::EnsureOffscreen();
    // The camera must use the size that Draw() captures, or WorldToScreen() would point At() at
    // the wrong pixels.
    harness.input.FeedScreenSize(kScreen);
    // Leaves lit cards with no light but what a test adds, so that shadows come out dark.
    camera.studioLight = 0;
  }

  // Its normals lean outward, as those of a solid would.
  static ModelRenderer& AddCard(const Vec3& position, float size, const Color& color,
                                bool unlit = true) {
    MeshData mesh{.material = "sky-night", .indices = {0, 1, 2, 0, 2, 3}};
    // Bottom left, top left, top right, bottom right, the order the indices above rely on. The
    // corners are doubled distances from the centre, hence the division by two.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      mesh.vertices.push_back({{corner * size / 2.0F, 0},
                               Normalized({corner, -2}),
                               Vec2(corner.x, -corner.y) * 0.5F + 0.5F});
    }
    auto& card = CreateObject("Card").Add<ModelRenderer>();
    card.Object().SetPosition(position);
    card.model = std::make_shared<Model>(ModelData{{mesh}});
    card.material = std::make_shared<Material>(Material{.tint = color, .unlit = unlit});
    return card;
  }

  // A lit wall, with the shadow of a small card at (1, 0, 4) from the torch at (1, 0, 0).
  static Light& AddTorchAndShadow() {
    AddCard({0, 0, 4}, 10, Color(1), false);
    // Seen from the torch, the card's width of 0.2 at 1.5 grows to 0.53 on the wall at 4, so the
    // shadow runs from about x 0.73 to 1.27.
    AddCard({1, 0, 1.5F}, 0.2F, Color(1), false);
    auto& torch = CreateObject("Torch").Add<Light>();
    torch.Object().SetPosition({1, 0, 0});
    torch.type = Light::Kind::Spot;
    torch.shadows = true;
    return torch;
  }

  void Draw() { picture = renderer.Capture(kScreen.x, kScreen.y); }
  Color Pixel(const Vec2& pixel) const {
    // Screen positions count up from the bottom and the picture's rows down from the top: y 10 is
    // row 53 of 64. There is no range check, so the point must be on screen.
    return picture.At(static_cast<int>(pixel.x), kScreen.y - 1 - static_cast<int>(pixel.y))
        .ToColor();
  }
  Color At(const Vec3& point) const { return Pixel(camera.WorldToScreen(point)); }
  // The distance is taken over all four channels, so a differing alpha counts too.
  static bool Is(const Color& seen, const Color& color) { return Distance(seen, color) < 0.1F; }
  int Count(const Color& color) const {
    return static_cast<int>(
        std::ranges::count_if(picture.pixels, [&](Rgba8 p) { return Is(p.ToColor(), color); }));
  }

  Harness harness;
  Renderer& renderer = Service<Renderer>();
  Camera& camera = CreateObject("Camera").Add<Camera>();
  Bitmap picture;
};

TEST_F(RendererTest, ThingsAreDrawnWhereTheCameraSaysTheyAre) {
  // Off centre both ways, and expected in the upper right below, so that a mirrored or upside-down
  // picture would fail.
  const Vec3 spot(1.5F, 0.8F, 3);
  const ModelRenderer& card = AddCard(spot, 0.6F, kRed);
  camera.Object().SetPose({0.2F, 0, 0}, Euler(-4, 8, 0));
  Draw();
  const Vec3 pixel = camera.WorldToScreen(spot);
  EXPECT_GT(pixel.x, kScreen.x * 0.6F);
  EXPECT_GT(pixel.y, kScreen.y * 0.6F);
  EXPECT_TRUE(Is(At(spot), kRed));
  // The way back: a ray through the pixel, followed for the distance from the camera to the spot,
  // must end at the spot.
  EXPECT_LT(Distance(camera.ScreenRay(pixel).At(Distance(spot, camera.Object().Position())), spot),
            1e-3F);
  EXPECT_TRUE(camera.Sees(card.WorldBounds()));

  // The camera leaves this layer out, so the card vanishes from the picture though it is still in
  // view.
  card.Object().layer = Layer::Bag;
  Draw();
  EXPECT_EQ(Count(kRed), 0);
  camera.Object().SetRotation(Euler(0, 180, 0));
  EXPECT_FALSE(camera.Sees(card.WorldBounds()));
}

TEST_F(RendererTest, TorchLightsItsConeAndCastsShadowsAtEveryQuality) {
  AddTorchAndShadow();
  for (int quality = 0; quality < Renderer::kQualityLevels; ++quality) {
    renderer.SetQuality(quality);
    Draw();
    // 0.33 from the shadow's edge and still in the cone, while the point at x -2 is 3 to the side
    // at a distance of 4, about 37 degrees off the axis.
    EXPECT_GT(At({0.4F, 0, 4}).r, 0.5F) << quality;
    EXPECT_LT(At({1, 0, 4}).r, 0.2F) << "in the shadow, " << quality;
    EXPECT_LT(At({-2, 0, 4}).r, 0.2F) << "outside the cone, " << quality;
  }
}

TEST_F(RendererTest, AFrameStartedAheadIsTheFrameDrawnAtOnce) {
  Light& torch = AddTorchAndShadow();
  Draw();
  // A copy, since the next Draw() replaces picture.
  const Bitmap atOnce = picture;
  renderer.Start();
  Draw();
  EXPECT_EQ(picture.pixels, atOnce.pixels);
  EXPECT_LT(At({1, 0, 4}).r, 0.2F) << "in the shadow";

  // What was started is used once: the next frame casts its own shadow.
  torch.Object().SetPosition({0.6F, 0, 0});
  Draw();
  EXPECT_GT(At({1, 0, 4}).r, 0.5F) << "out of the moved shadow";
  // From x 0.6 the small card's edges at 0.9 and 1.1 throw the shadow to about x 1.4 and 1.93 on
  // the wall, which leaves x 1 lit.
  EXPECT_LT(At({1.45F, 0, 4}).r, 0.2F) << "in the moved shadow";
}

TEST_F(RendererTest, InstanceCanBeOnTopDissolvedOrOutlined) {
  ModelRenderer& card = AddCard({0, 0, 3}, 1.5F, kRed);
  // Nearer than the card and wide enough to hide it. Being blue, it adds to neither the red nor
  // the green count.
  SceneObject& wall = AddCard({0, 0, 2}, 10, {0, 0, 1, 1}).Object();
  card.onTop = true;
  Draw();
  const int whole = Count(kRed);
  EXPECT_GT(whole, 500);

  card.dissolve = 0.5F;
  Draw();
  // Half dissolved, the card must lose at least a quarter of its pixels but not all of them.
  EXPECT_LT(Count(kRed), whole * 3 / 4);
  EXPECT_GT(Count(kRed), 0);

  card.onTop = false;
  card.dissolve = 0;
  card.outline = Outline{kGreen, 150};
  Draw();
  EXPECT_GT(Count(kGreen), 50) << "through the wall";
  // Until now the outline was drawn regardless of depth. With this test the wall in front hides
  // it, and taking the wall away brings it back.
  card.outline->fillTest = DepthTest::LessOrEqual;
  Draw();
  EXPECT_EQ(Count(kGreen), 0);
  wall.SetActive(false);
  Draw();
  EXPECT_GT(Count(kGreen), 50);
  EXPECT_TRUE(Is(At({0, 0, 3}), kRed)) << "the rim leaves the model itself alone";
}

// Furniture takes its light from a texel for each vertex, walls from the lightmap; a wall and a
// chair of one material are one draw, each with its own light.
TEST_F(RendererTest, LevelPartsOfOneMaterialAreOneDrawEachWithItsLight) {
  LevelCell cell{.name = "Room", .bounds = {{-3, -2, -1}, {3, 2, 5}}};
  LightLayer& layer = cell.layers.emplace_back();
  // The chair's texels lie apart, so that its light is green only if it is taken for each vertex.
  layer.light = Bitmap(12, 1);
  for (int x = 0; x < 12; ++x) {
    // Texels 0 to 3 are red for the wall. From 4 on, green and black take turns.
    layer.light.At(x, 0) = EncodeLight(x < 4 ? kRed : x % 2 == 0 ? kGreen : Color(0), 1);
  }
  const auto addQuad = [&](float x, bool lightmapped) {
    LevelMesh& mesh = cell.meshes.emplace_back(LevelMesh{"lamp_off", lightmapped});
    LevelCluster& cluster = mesh.clusters.emplace_back();
    // Read before the indices are added, so that the cluster starts at its own. The indices count
    // from the start of the cell's vertices, which is why first is added to each.
    cluster.firstIndex = cell.indices.size();
    cluster.indexCount = 6;
    const auto first = static_cast<std::uint32_t>(cell.vertices.size());
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) cell.indices.push_back(first + corner);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      const Vec3 position(x + corner.x * 0.8F, corner.y * 0.8F, 3);
      constexpr std::array kChairTexels{4, 6, 10, 8};  // Black between opposite corners.
      // The wall's corners share one spot amid the red texels. The chair's lie on green ones, but
      // its centre falls at (4.5 + 10.5) / 2 = 7.5, on black: light looked up there for the pixel
      // would be black, while light taken at the corners stays green.
      const Vec2 texel(lightmapped ? 2 : kChairTexels[cell.vertices.size() % 4] + 0.5F, 0.5F);
      cell.vertices.push_back({{position, {0, 0, -1}, {}, Rgba8::From(Color(1))}, texel});
      cluster.bounds.Add(position);
    }
  };
  addQuad(1, false);
  addQuad(-1, true);
  auto& level = CreateObject("Level").Add<LevelRenderer>();
  // Fog would mix its own colour into the light measured below.
  level.fogDensity = 0;
  level.SetLevel({.cells = {cell}, .circuits = {{"Mains"}}});
  Draw();
  const Color wall = At({-1, 0, 3});
  const Color chair = At({1, 0, 3});
  EXPECT_GT(wall.r, 0.1F);
  EXPECT_LT(wall.g, wall.r / 4);
  EXPECT_GT(chair.g, 0.1F);
  EXPECT_LT(chair.r, chair.g / 4);
  const int draws = renderer.Stats().drawCalls;

  // Takes out the chair alone. If the number of draws stays the same without it, chair and wall
  // had been sharing one.
  cell.meshes.erase(cell.meshes.begin());
  level.SetLevel({.cells = {cell}, .circuits = {{"Mains"}}});
  Draw();
  EXPECT_EQ(renderer.Stats().drawCalls, draws);
  // Exactly equal: the wall's light must not depend on what it is drawn with.
  EXPECT_EQ(At({-1, 0, 3}), wall);
  EXPECT_LT(At({1, 0, 3}).g, 0.01F);
}

TEST_F(RendererTest, OverlayShowsATargetUprightWithinItsClip) {
  auto& other = CreateObject("Other camera").Add<Camera>();
  other.targetTexture = LoadAsset<Texture>("target/test");
  other.targetTexture->Resize(kScreen);
  // Only this camera draws the Bag layer, so the card can reach the screen only by way of the
  // target.
  other.cullingMask = Layer::Bag;
  other.clearColor = kGreen;
  // Its lower edge is at y 0, level with the camera, so the target is red above the middle and
  // green below. Shown upside down, the two would change places.
  AddCard({0, 5, 3}, 10, kRed).Object().layer = Layer::Bag;
  renderer.OnOverlay.Add(&other, [&](Overlay& overlay) {
    const Vec2 size = overlay.Size();
    const OverlayVertex quad[] = {
        {{0, 0}, {0, 1}}, {{0, size.y}, {0, 0}}, {size, {1, 0}}, {{size.x, 0}, {1, 1}}};
    // The clip ends at 48, half the width: x 20 shows the target, and x 70 keeps the black behind
    // it.
    overlay.Add(other.targetTexture.get(), quad, {0, 0, 48, size.y});
  });
  Draw();
  EXPECT_TRUE(Is(Pixel({20, 50}), kRed));
  EXPECT_TRUE(Is(Pixel({20, 10}), kGreen));
  EXPECT_TRUE(Is(Pixel({70, 50}), {0, 0, 0, 1}));
}

// Its pixels are made to be uploaded, then given up; asked for again, they come back whole.
TEST_F(RendererTest, ATargetNoCameraHasDrawnIntoShowsClear) {
  const Asset<Texture> target = LoadAsset<Texture>("target/unseen");
  target->Resize({8, 4});
  camera.clearColor = kGreen;
  renderer.OnOverlay.Add(&camera, [&](Overlay& overlay) {
    const Vec2 size = overlay.Size();
    const OverlayVertex quad[] = {
        {{0, 0}, {0, 1}}, {{0, size.y}, {0, 0}}, {size, {1, 0}}, {{size.x, 0}, {1, 1}}};
    overlay.Add(target.get(), quad, {0, 0, size.x, size.y});
  });
  Draw();
  // Clear means an alpha of zero, so the quad covers the screen and still lets the camera's green
  // through.
  EXPECT_TRUE(Is(Pixel({20, 30}), kGreen));
  EXPECT_EQ(target->Size(), IVec2(8, 4));
  EXPECT_EQ(target->Pixels().pixels.size(), 32U);
  EXPECT_EQ(target->Pixels().pixels.front(), (Rgba8{0, 0, 0, 0}));
}

TEST_F(RendererTest, UpdatedTextureIsUploadedAgain) {
  ModelRenderer& card = AddCard({0, 0, 2}, 1, Color(1));
  // Starts out empty, so that the first picture too arrives by Update().
  card.texture = std::make_shared<Texture>(Bitmap());
  // First new colours at the same size, then another size as well. An upload skipped because the
  // size is unchanged, or made at the old size, would show.
  for (const auto& [side, color] : {std::pair(2, kRed), {2, kGreen}, {5, kRed}}) {
    card.texture->Update(Bitmap(side, side, Rgba8::From(color)));
    Draw();
    EXPECT_TRUE(Is(At({0, 0, 2}), color)) << side;
  }
}

// A lightmap mixes its layers whenever its pixels are asked for, which is costly.
TEST_F(RendererTest, MadePixelsAreMadeOnceForEachChange) {
  ModelRenderer& card = AddCard({0, 0, 2}, 1, Color(1));
  int made = 0;
  Bitmap pixels(2, 2, Rgba8::From(kRed));
  card.texture = std::make_shared<Texture>(IVec2(2, 2), [&]() -> const Bitmap& {
    ++made;
    return pixels;
  });
  Draw();
  EXPECT_TRUE(Is(At({0, 0, 2}), kRed));
  // Drawing is what asks for the pixels, and the count shows that one frame asks once.
  EXPECT_EQ(made, 1);

  pixels = Bitmap(2, 2, Rgba8::From(kGreen));
  // Called after the new pixels are in place. The two frames that follow must make them once
  // between them, not once each.
  card.texture->Changed();
  Draw();
  Draw();
  EXPECT_TRUE(Is(At({0, 0, 2}), kGreen));
  EXPECT_EQ(made, 2);
}

// The first frame of a scene reads all its pictures at once; each must still show as itself.
TEST_F(RendererTest, PicturesReadTogetherLookAsEachDoesAlone) {
  constexpr std::array kNames{"ui/backdrop", "ui/paper", "ui/logo"};
  std::vector<ModelRenderer*> cards;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    cards.push_back(&AddCard({static_cast<float>(i) - 1, 0, 3}, 0.8F, Color(1)));
    // Loaded without being drawn, so that the three are first needed together in the frame below.
    cards.back()->texture = std::make_shared<Texture>(Texture::Load(kNames[i]));
  }
  Draw();
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const Vec3 centre = cards[i]->Object().Position();
    // Read before the next Draw(), while picture still shows the texture loaded along with the
    // others.
    const Color together = At(centre);
    cards[i]->texture = std::make_shared<Texture>(Texture::Load(kNames[i]));
    Draw();
    EXPECT_EQ(At(centre), together) << kNames[i];
  }
  // Guards the comparisons above: they would also hold if the pictures all came out alike, for
  // instance blank.
  EXPECT_FALSE(Is(At({-1, 0, 3}), At({0, 0, 3})));
}

// From far off, a picture looks like one flat colour, the mean of its pixels: the bottom of its
// mipmap. The logo's sides are not powers of two.
TEST_F(RendererTest, AFarPictureShowsAsTheMeanOfItsPixels) {
  ModelRenderer& card = AddCard({0, 0, 30}, 1.2F, Color(1));
  for (const char* name : {"ui/paper", "ui/logo"}) {
    card.texture = std::make_shared<Texture>(Texture::Load(name));
    // Belongs to the texture, so the mean has to be finished before card.texture is replaced
    // below.
    const std::vector<Rgba8>& pixels = card.texture->Pixels().pixels;
    Color mean(0);
    for (const Rgba8& pixel : pixels) mean += pixel.ToColor();
    mean /= static_cast<float>(pixels.size());
    Draw();
    const Color far = At({0, 0, 30});
    // The expected colour is drawn as well, as a flat picture on the same card, so that whatever
    // drawing does to a colour happens to both.
    card.texture = std::make_shared<Texture>(Bitmap(4, 4, Rgba8::From(mean)));
    Draw();
    // Compared as Vec3, which leaves alpha out.
    EXPECT_LT(Distance(Vec3(far), Vec3(At({0, 0, 30}))), 0.03F) << name;
  }
}

TEST_F(RendererTest, ParticlesOutliveTheirEmission) {
  auto& sparks = CreateObject("Sparks").Add<ParticleSystem>();
  sparks.Object().SetPosition({0, 0, 1});
  sparks.rate = 100;
  sparks.size = 0.5F;
  // One colour from start to end, so that a particle's age does not matter to the check.
  sparks.color = sparks.endColor = kRed;
  sparks.Play();
  harness.RunFor(0.5F);
  sparks.Stop();
  harness.RunFor(0.2F);
  Draw();
  // 100 a second for 0.5 s makes 50. None may have died yet, though the oldest is 0.7 s old and
  // nothing has been emitted for 0.2 s.
  EXPECT_NEAR(static_cast<float>(sparks.Particles().size()), 50, 2);
  EXPECT_TRUE(Is(At({0, 0, 1}), kRed));
  harness.RunFor(1.1F);
  // Stop() ends only the emission; the system counts as playing until its last particle is gone,
  // here within 1.3 s of being emitted.
  EXPECT_FALSE(sparks.IsPlaying());
}

}  // namespace
}  // namespace Quorvale

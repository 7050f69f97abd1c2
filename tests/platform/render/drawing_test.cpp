/*
 * Renders small scenes at a known size and compares single pixels, pixel counts and draw
 * statistics with values worked out by hand. Tests spawn cameras, boxes and sprites from YAML, or
 * give a Sketch a function that draws straight into the DrawContext. Capturing renders the scene
 * as it stands, so a change made just before it already shows. Positions in pictures are fractions
 * from the bottom left, and an orthographic camera maps its ten units onto them.
 */
#include "platform/render/drawing.h"

#include <fmt/format.h>

#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/environment.h"
#include "platform/render/gl_context.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"
#include "tests/support/pixels.h"

namespace platform {
namespace {

using test::CountPixels;
using test::IsColor;
using test::IsNear;
using test::PixelAt;

// Lets a test draw by a function of its own. As a host it also answers for the figures below it in
// the hierarchy, which appear only if that function passes them on.
class Sketch final : public Renderer {
 public:
  bool isHost() const override { return true; }
  void Draw(DrawContext& context) override { draw(context); }

  // Has to be set before the next frame is drawn, as calling an empty std::function throws.
  std::function<void(DrawContext&)> draw;
};

// Spans the full height of an orthographic view at z = 5. Corners run bottom left, top left, top
// right, bottom right, and a uv of no size makes all four read the same point of the texture.
std::array<Vertex, 4> Quad(float left, float right, Color32 color, Rect uv = {0, 0, 1, 1}) {
  return {{{{left, -5, 5}, uv.min(), color},
           {{left, 5, 5}, {uv.x, uv.max().y}, color},
           {{right, 5, 5}, uv.max(), color},
           {{right, -5, 5}, {uv.max().x, uv.y}, color}}};
}

class DrawingTest : public test::EngineTest {
 protected:
  // With 100 pixels for ten units, one unit is 10 pixels in an orthographic view.
  void Configure(EngineOptions& options, TypeTable&) override { options.width = options.height = 100; }

  // At the origin. An orthographic one sees from -5 to 5.
  Ref<Camera> AddCamera(const std::string& fields = "") {
    // Empty fields leave a trailing comma, which YAML allows inside braces.
    return Spawn("Camera: {backgroundColor: '#000', " + fields + "}")->GetComponent<Camera>();
  }

  // Of exactly that colour.
  Ref<MeshRenderer> AddBox(const std::string& color, Vector3 at, float size = 2) {
    // The doubled braces are fmt's escape for the single ones that YAML needs.
    const Ref<SceneObject> box =
        Spawn(fmt::format("MeshRenderer: {{mesh: [{{box: {}, glow: true}}], color: '{}'}}", size, color));
    box->transform().set_position(at);
    return box->GetComponent<MeshRenderer>();
  }

  static Color32 Centre() { return PixelAt(drawing::Capture(), 0.5f, 0.5f); }
};

TEST_F(DrawingTest, NothingTouchesTheGpuUntilDrawingIsSwitchedOn) {
  AddCamera();
  AddBox("#f00", {0, 0, 10});
  Step(2);
  // Two steps with a camera and a box in view have not even created a GL context.
  EXPECT_FALSE(gl_context::exists());

  drawing::set_enabled(true);
  Step();
  // Six faces of two triangles each: the count includes the faces turned away from the camera.
  EXPECT_EQ(drawing::stats().triangles, 12);
}

TEST_F(DrawingTest, NearSurfacesHideFarOnesAndTransparentOnesBlendFromTheBack) {
  AddCamera();
  AddBox("#0f0", {0, 0, 10});
  // Its centre is the farther, but its front is the nearer.
  const Ref<MeshRenderer> big = AddBox("#f00", {0, 0, 12}, 10);
  EXPECT_THAT(Centre(), IsColor("#f00"));
  big->set_enabled(false);
  EXPECT_THAT(Centre(), IsColor("#0f0"));

  // The nearer box is added first, so drawing in order of creation would blend the two wrongly.
  AddBox("#ff000080", {0, 0, 3}, 1);
  const Ref<MeshRenderer> middle = AddBox("#0000ff80", {0, 0, 6}, 1);
  // Half blue over green gives about (0, 128, 128), and half red over that gives (128, 64, 64).
  EXPECT_THAT(Centre(), IsColor("#804040"));
  middle->material()->blend = Blend::Additive;
  // Adding half blue leaves the green whole, (0, 255, 128), and half red over that gives about
  // (128, 128, 64).
  EXPECT_THAT(Centre(), IsColor("#808040"));
}

TEST_F(DrawingTest, TheSunSetsFacesApartAsLightingSaysAlsoOnAMirroredObject) {
  AddCamera("orthographic: true");
  const Ref<SceneObject> box = Spawn("{position: [0, 0, 9], MeshRenderer: {mesh: [{box: 5, color: '#ccc'}]}}");
  // The right-hand turn applies first: 45 degrees show two sides, and the tilt then brings the top
  // into view.
  box->transform().set_rotation(FromEuler({-35, 0, 0}) * FromEuler({0, 45, 0}));
  for (const float mirror : {1.0f, -1.0f}) {
    // A scale of -1 reverses the winding of the triangles, yet the box fills the same space. The
    // same points must therefore show the same colours.
    box->transform().set_localScale({mirror, 1, 1});
    const Bitmap picture = drawing::Capture();
    const auto expected = [&](Vector3 normal) {
      // The 0.8 is #cc as a fraction, 204 / 255.
      return ToColor32(Color{0.8f, 0.8f, 0.8f} * Lighting().At(box->transform().rotation() * normal));
    };
    EXPECT_TRUE(test::LooksLike(PixelAt(picture, 0.5f, 0.7f), expected(kUp)));
    EXPECT_TRUE(test::LooksLike(PixelAt(picture, 0.35f, 0.4f), expected(-kForward)));
    EXPECT_TRUE(test::LooksLike(PixelAt(picture, 0.65f, 0.4f), expected(kRight)));
    // Makes sure that the faces really differ, since evenly lit ones could match their expected
    // colours too.
    EXPECT_GT(PixelAt(picture, 0.5f, 0.7f).r, PixelAt(picture, 0.35f, 0.4f).r + 20);
  }
}

TEST_F(DrawingTest, FogGrowsWithDistanceAndTheSkyFillsTheRest) {
  const Ref<Camera> camera = AddCamera("fieldOfView: 90");
  Spawn(R"(Environment: {fog: true, fogColor: "#00f", fogStart: 10, fogEnd: 30,
                         sky: {shader: Sky, top: "#0f0", horizon: "#fff", bottom: "#ff0"}})");
  const Ref<MeshRenderer> box = AddBox("#f00", {});
  for (const auto& [front, color] : {std::pair{5, "#f00"}, {20, "#800080"}, {35, "#00f"}}) {
    // The box reaches one unit forward from its centre, so its front lies exactly at the tested
    // distance. At 20, halfway from 10 to 30, red and blue mix equally.
    box->transform().set_position({0, 0, front + 1});
    EXPECT_THAT(Centre(), IsColor(color)) << front;
  }

  const Bitmap picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.98f), IsColor("#0f0"));
  // Taken well to the left at mid-height, where the distant box does not cover the horizon.
  EXPECT_THAT(PixelAt(picture, 0.1f, 0.5f), IsColor("#fff"));
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.02f), IsColor("#ff0"));

  camera->orthographic = true;
  // The box is still beyond the end of the fog, where it was blue a moment ago. An orthographic
  // camera shows it without fog.
  EXPECT_THAT(Centre(), IsColor("#f00"));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderOfDepth) {
  // It clears depth but not colour, so its layer covers the picture below it whatever the
  // distances.
  const Ref<Camera> overlay = AddCamera("depth: 1, clearMode: Depth, cullingMask: [UI]");
  AddCamera("cullingMask: [Default]");
  AddBox("#f00", {0, 0, 5}, 4);
  AddBox("#0f0", {0, 0, 20})->object().layer = Layer::UI;
  // This is the nearest box of all, but neither camera includes its layer.
  AddBox("#00f", {0, 0, 2}, 1)->object().layer = Layer::Preview;
  EXPECT_THAT(Centre(), IsColor("#0f0"));
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.3f, 0.5f), IsColor("#f00"));

  overlay->depth = -1;
  // Now the overlay draws first, and the other camera clears its work away.
  EXPECT_THAT(Centre(), IsColor("#f00"));
}

TEST_F(DrawingTest, WhatIsOutOfViewOrGoneIsNotDrawn) {
  AddCamera("farClip: 50, fieldOfView: 90");
  // One box is behind the camera, four are past the sides and one is past the far plane. At 90
  // degrees the view is as wide to each side as it is deep: 11 at the back of a box at 10, while
  // the side boxes begin at 13.
  for (const Vector3& outside : {Vector3(0, 0, -5), {14, 0, 10}, {-14, 0, 10}, {0, 14, 10}, {0, -14, 10}, {0, 0, 52}}) {
    AddBox("#f00", outside);
  }
  const Ref<MeshRenderer> doomed = AddBox("#f00", {0, 0, 10});
  // Its inner edge is at 10, just within the 11 that are visible at its back, so it must not be
  // dropped for having its centre outside.
  AddBox("#0f0", {11, 0, 10});
  EXPECT_GT(CountPixels(drawing::Capture(), "#0f0"), 0);
  // The box in the middle and the one at the edge. The six outside cost no draw.
  EXPECT_EQ(drawing::stats().draws, 2);

  Destroy(doomed);
  // The renderer is gone from the picture once this step is over.
  Step();
  EXPECT_THAT(Centre(), IsColor("#000"));
  EXPECT_EQ(drawing::stats().draws, 1);
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatTheSameFrameShows) {
  AddCamera("orthographic: true, cullingMask: [Default]");
  // By depth alone this camera would draw after the one that shows its texture. The texture has to
  // be ready first for the same frame to contain it.
  const Ref<Camera> filming = AddCamera("orthographic: true, cullingMask: [Preview], depth: 5");
  filming->targetTexture = std::make_shared<Texture>(1000, 1000, Texture::Format::Target);
  filming->backgroundColor = kClear;
  AddBox("#f00", {3, 3, 10})->object().layer = Layer::Preview;
  Spawn("{position: [0, 0, 5], SpriteRenderer: {}}")->GetComponent<SpriteRenderer>()->sprite =
      std::make_shared<Sprite>(filming->targetTexture);

  // The box at 3 of -5 to 5 is at (3 + 5) / 10 = 0.8 on both axes, in the film and in the sprite
  // that fills the view.
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.8f, 0.8f), IsColor("#f00"));
  // A picture upside down would have the box here. The clear background also has to keep its alpha
  // of zero.
  EXPECT_THAT(PixelAt(drawing::ReadPixels(*filming->targetTexture), 0.8f, 0.2f), IsColor("#00000000"));
}

TEST_F(DrawingTest, PointsConvertToWhereTheyAreDrawnAndBack) {
  const Ref<Camera> camera = AddCamera("holdWidth: true");
  camera->transform().set_position({3, 4, -5});
  // Turning about all three axes exposes a swapped axis or a wrong sign that a straight view would
  // hide.
  camera->transform().set_eulerAngles({20, -15, 10});
  const Vector3 point(1.5f, 2, 6);
  AddBox("#f00", point, 0.4f);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    screen::SetResolution(180, 320);
    const float across = camera->WorldToViewportPoint(point).x;
    screen::SetResolution(120, 320);
    // With holdWidth a narrower screen of the same height leaves the horizontal fraction as it
    // was.
    EXPECT_NEAR(camera->WorldToViewportPoint(point).x, across, 1e-4f);

    const Vector3 pixel = camera->WorldToScreenPoint(point);
    EXPECT_THAT(drawing::Capture().at(pixel.x, pixel.y), IsColor("#f00"));
    // The z of the screen point carries the distance, without which the way back would be
    // ambiguous.
    EXPECT_THAT(camera->ScreenToWorldPoint(pixel), IsNear(point));
    const Ray ray = camera->ScreenPointToRay(pixel);
    // Walking that distance along the ray ends at the point only if the direction has unit length.
    EXPECT_THAT(ray.origin + ray.direction * glm::distance(ray.origin, point), IsNear(point));
  }
}

TEST_F(DrawingTest, AWideScreenZoomsTowardsTheTallViewsSizeAgainstItsShortSideAsFarAsAllowed) {
  const Ref<Camera> camera = AddCamera("fieldOfView: 46, holdWidth: true, wideZoom: 1.4");
  const Vector3 point(0, 1, 10);
  screen::SetResolution(540, 960);
  // The offset from the middle on a 540 x 960 screen is the measure for the other sizes.
  const float tall = camera->WorldToViewportPoint(point).y - 0.5f;
  // The zoom is relative to that first screen. A shape of 100 x 400 gives (100 / 400) / (540 /
  // 960) = 1600 / 3600, and 720 x 960 gives 960 / 720, about 1.33. The square one would reach 1.78
  // and stops at the allowed 1.4, as does the wide one.
  const struct {
    int width, height;
    float zoom;
  } screens[] = {
      {270, 480, 1}, {100, 400, 1600.0f / 3600}, {720, 960, 960.0f / 720}, {960, 960, 1.4f}, {1280, 720, 1.4f}};
  for (const auto& size : screens) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    screen::SetResolution(size.width, size.height);
    EXPECT_NEAR(camera->WorldToViewportPoint(point).y - 0.5f, tall * size.zoom, 1e-5f);
    const Vector3 pixel = camera->WorldToScreenPoint(point);
    EXPECT_THAT(camera->ScreenToWorldPoint(pixel), IsNear(point));
  }
  camera->wideZoom = 1;
  EXPECT_NEAR(camera->WorldToViewportPoint(point).y - 0.5f, tall, 1e-5f) << "a camera zooms of its own accord";
}

TEST_F(DrawingTest, SpritesStandUprightWithCleanEdgesAndShareADraw) {
  // At 2 pixels per unit the drawing is 4 units wide. Its upper half is red, so red above the
  // centre shows that it stands upright.
  WriteContent("sprites/flag.svg", R"(<svg viewBox="0 0 8 8" data-border="1 2 3 4" data-pixels-per-unit="2">
    <rect width="8" height="4" fill="#f00"/><circle cx="4" cy="6" r="1.5" fill="#fff"/></svg>)");
  WriteContent("sprites/plain.svg", R"(<svg width="400" height="100"><rect width="400" height="100"/></svg>)");
  Bitmap(100, 100, {0, 0, 255, 255}).SavePng(test::TempDir() + "/content/sprites/tile.png");
  AddCamera("orthographic: true")->backgroundColor = kWhite;
  Spawn("{position: [0, 0, 5], SpriteRenderer: {sprite: flag}}");
  Spawn("{position: [4, 4, 5], SpriteRenderer: {sprite: tile}}");

  const Bitmap picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.6f), IsColor("#f00"));
  // The tile of 100 pixels is one unit wide, which is 10 x 10 pixels on this screen.
  EXPECT_EQ(CountPixels(picture, "#00f"), 100);
  // Red, white and their blends keep red at full, and the blue tile has no green. Less red
  // together with some green can only come from a dark colour bleeding into an edge.
  EXPECT_TRUE(std::ranges::none_of(picture.pixels, [](Color32 pixel) { return pixel.r < 250 && pixel.g > 0; }))
      << "the white disc has a dark fringe";
  // Both sprites fit into one draw because they share a texture.
  EXPECT_EQ(drawing::stats().draws, 1);

  const AssetRef<Sprite> flag = LoadAsset<Sprite>("flag");
  // The borders count from the left, bottom, right and top: the inner part starts at (1, 2) and
  // measures 8 - 1 - 3 = 4 by 8 - 2 - 4 = 2.
  EXPECT_THAT((flag->innerUv().min() - flag->outerUv().min()) / flag->outerUv().size(), IsNear(Vector2(1, 2) / 8.0f));
  EXPECT_THAT(flag->innerUv().size() / flag->outerUv().size(), IsNear(Vector2(4, 2) / 8.0f));
  EXPECT_NE(LoadAsset<Sprite>("plain")->texture(), flag->texture());
}

TEST_F(DrawingTest, SpritesThatOverflowAPageKeepTheirOwnPixels) {
  AddCamera("orthographic: true");
  const Ref<SpriteRenderer> renderer =
      Spawn("{position: [0, 0, 5], SpriteRenderer: {}}")->GetComponent<SpriteRenderer>();
  std::vector<AssetRef<Sprite>> sprites;
  for (std::uint8_t red = 0; red < 12; ++red) {
    const auto paint = [red](int width, int height) { return Bitmap(width, height, {red, 0, 0, 255}); };
    // Asking for the texture at once places the sprites in this order, each painted with its index
    // as its red value.
    sprites.emplace_back(std::make_shared<Sprite>(Vector2(512), 1, paint))->texture();
  }
  // Proves that the twelve did not fit on one page, without which the loop below would show
  // little.
  EXPECT_NE(sprites.front()->texture(), sprites.back()->texture());
  for (std::size_t index = 0; index < sprites.size(); ++index) {
    renderer->sprite = sprites[index];
    EXPECT_EQ(Centre().r, index);
  }
}

TEST_F(DrawingTest, AnIconFramesATemplateFromTheFrontInsideAnOutline) {
  // The figure stands far from its origin, so the icon must be framed by what is visible. The nose
  // on the +z side shows which side is the front, and the inactive hat would dwarf everything if
  // it counted.
  WriteContent("templates/Totem.yaml", R"(
MeshRenderer: {mesh: [{box: [20, 100, 20], at: [500, 0, 0], color: "#f00", glow: true}]}
children:
  - {name: Nose, position: [500, 0, 12], MeshRenderer: {mesh: [{box: 8, color: "#0f0", glow: true}]}}
  - {name: Hat, active: false, MeshRenderer: {mesh: [{box: 900, color: "#00f", glow: true}]}})");
  AddCamera("orthographic: true, orthographicSize: 0.48");
  Spawn("{position: [0, 0, 5], SpriteRenderer: {sprite: icons/Totem}}");

  const Bitmap picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.1f), IsColor("#f00"));
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.9f), IsColor("#f00"));
  EXPECT_GT(CountPixels(picture, "#0f0"), 40);
  // This is the colour of the outline, which occurs nowhere in the template.
  EXPECT_GT(CountPixels(picture, "#292140"), 200);
  EXPECT_EQ(CountPixels(picture, "#00f"), 0);
}

TEST_F(DrawingTest, StreamedTrianglesAreClippedAndFollowChangesOfTheirTexture) {
  AddCamera("orthographic: true");
  Texture glyphs(3, 3, Texture::Format::Alpha);
  SceneObject::Create("Sketch")->AddComponent<Sketch>()->draw = [&glyphs](DrawContext& context) {
    context.DrawQuads(Quad(-5, 5, {255, 0, 0, 255}), {.scissor = Rect{10, 20, 5, 4}});
    // The uv of no size reads the middle texel everywhere. It is still zero, so this quad adds
    // nothing to the first capture.
    context.DrawQuads(Quad(0, 5, {0, 255, 0, 255}, {0.5f, 0.5f, 0, 0}), {.texture = &glyphs});
  };
  // The scissor leaves 5 x 4 = 20 pixels of the red quad.
  EXPECT_EQ(CountPixels(drawing::Capture(), "#000"), 100 * 100 - 20);
  EXPECT_THAT(drawing::Capture().at(10, 20), IsColor("#f00"));

  glyphs.Write(1, 1, 1, 1, std::array<std::uint8_t, 1>{128});
  // A coverage of 128 out of 255 puts half of the green over black.
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.75f, 0.5f), IsColor("#008000"));
}

TEST_F(DrawingTest, WritesToATextureShowInTheOrderMadeThoughOnlyTheGpuKeepsThePixels) {
  AddCamera("orthographic: true");
  Texture picture(4, 1);
  SceneObject::Create("Sketch")->AddComponent<Sketch>()->draw = [&picture](DrawContext& context) {
    context.DrawQuads(Quad(-5, 5, {255, 255, 255, 255}), {.texture = &picture});
  };
  const auto texels = [] {
    const Bitmap shown = drawing::Capture();
    // Each of the four texels covers a quarter of the width, and these are the middles of the
    // quarters.
    return std::vector<Color32>{PixelAt(shown, 0.125f, 0.5f), PixelAt(shown, 0.375f, 0.5f),
                                PixelAt(shown, 0.625f, 0.5f), PixelAt(shown, 0.875f, 0.5f)};
  };
  EXPECT_THAT(texels(), testing::Each(IsColor("#000")));

  picture.Write(0, 0, Bitmap(4, 1, {255, 0, 0, 255}));
  picture.Write(1, 0, Bitmap(2, 1, {0, 255, 0, 255}));
  // The function supplies its pixel only when the texture is drawn, yet the write keeps its place
  // after the two before it.
  picture.WriteWhenDrawn(3, 0, [] { return Bitmap(1, 1, {0, 0, 255, 255}); });
  EXPECT_THAT(texels(), testing::ElementsAre(IsColor("#f00"), IsColor("#0f0"), IsColor("#0f0"), IsColor("#00f")));

  picture.Write(0, 0, Bitmap(1, 1, {0, 255, 0, 255}));
  picture.Write(0, 0, Bitmap(2, 1, {255, 255, 255, 255}));
  // The later write wins on the first texel. The last two keep what was written before the
  // previous capture.
  EXPECT_THAT(texels(), testing::ElementsAre(IsColor("#fff"), IsColor("#fff"), IsColor("#0f0"), IsColor("#00f")));
  // Starting at 3 with a width of 2 would end at 5, past the width of 4.
  EXPECT_THROW(picture.Write(3, 0, Bitmap(2, 1)), std::out_of_range);
}

TEST_F(DrawingTest, AHostDrawsTheFiguresBelowItBetweenItsOwnLayers) {
  AddCamera("orthographic: true, farClip: 20");
  AddBox("#fff", {0, 0, 2});
  const Ref<Sketch> host = SceneObject::Create("Host")->AddComponent<Sketch>();
  host->sortingOrder = 1;
  // Beyond the far plane at 20, so the camera would not show it by itself. The host's DrawFigures
  // does.
  const Ref<MeshRenderer> figure = AddBox("#0f0", {0, 0, 40}, 6);
  figure->transform().SetParent(host->transform());
  host->draw = [figure](DrawContext& context) {
    context.DrawQuads(Quad(-5, 5, {255, 0, 0, 255}), {.depthTest = false});
    context.DrawFigures(std::array<Ref<Renderer>, 1>{figure});
    // Covers the right end of the figure, which spans -3 to 3, so blue at 2.5 shows that this
    // layer comes after it.
    context.DrawQuads(Quad(2, 5, {0, 0, 255, 255}), {.depthTest = false});
  };
  const Bitmap picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, 0.1f, 0.5f), IsColor("#f00"));
  // Green also hides the white box at 2, which is far nearer than the figure: the host's order
  // counts here, not the distance.
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.5f), IsColor("#0f0"));
  EXPECT_THAT(PixelAt(picture, 0.75f, 0.5f), IsColor("#00f"));

  host->set_enabled(false);
  // Now within the camera's range, so only the disabled host keeps it out of the picture.
  figure->transform().set_position({0, 0, 10});
  EXPECT_EQ(CountPixels(drawing::Capture(), "#0f0"), 0);
  // Without a parent it no longer depends on the host and is drawn like other renderers.
  figure->transform().SetParent({});
  EXPECT_GT(CountPixels(drawing::Capture(), "#0f0"), 0);
}

TEST_F(DrawingTest, ChangingARenderersMaterialLeavesTheSharedOneAlone) {
  WriteContent("materials/Paint.yaml", "{shader: Unlit, color: '#f00', floats: {_Hue: 0.25}}");
  AddCamera("orthographic: true");
  Spawn("{position: [-3, 0, 9], MeshRenderer: {mesh: [{box: 2}], material: Paint}}");
  const Ref<SceneObject> right = Spawn("{position: [3, 0, 9], MeshRenderer: {mesh: [{box: 2}], material: Paint}}");
  // Asking a renderer for its material gives it one of its own, so the colour changes here and not
  // on the left.
  right->GetComponent<Renderer>()->material()->SetColor("_Color", {0, 1, 0});

  EXPECT_THAT(PixelAt(drawing::Capture(), 0.2f, 0.5f), IsColor("#f00"));
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.8f, 0.5f), IsColor("#0f0"));
  // The renderer's own material starts with the shared one's values, including those not changed
  // since.
  EXPECT_EQ(right->GetComponent<Renderer>()->material()->GetFloat("_Hue"), 0.25f);
}

TEST_F(DrawingTest, AScreenshotHasSmoothEdgesAndReportsAFailedSave) {
  AddCamera();
  // The turn makes the edges slant across pixels, where smoothing shows.
  AddBox("#f00", {0, 0, 6})->transform().Rotate({0, 0, 30});
  const Bitmap shot = drawing::Screenshot();
  EXPECT_THAT(PixelAt(shot, 0.5f, 0.5f), IsColor("#f00"));
  // Half red appears only where an edge pixel mixes the box with the black behind it.
  EXPECT_GT(CountPixels(shot, "#800000"), 0);
  // The directory does not exist, so the file cannot be created.
  EXPECT_THROW(shot.SavePng(test::TempDir() + "/missing/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace platform

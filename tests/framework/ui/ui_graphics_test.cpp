/*
 * Builds UI graphics and compares their meshes with numbers worked out by hand: circle, sliced
 * focus frame, fitted 3D mesh, particles as quads and gradient, with one captured picture at the
 * end. Show puts a graphic on a canvas in a rectangle whose pivot is the local origin, and mesh()
 * hands back the vertices. After a field is written directly, MarkMeshDirty, or Refresh for the
 * gradient, has to come before mesh(), while set_size and set_sprite are enough by themselves.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/ui/graphics/ui_circle.h"
#include "framework/ui/graphics/ui_focus.h"
#include "framework/ui/graphics/ui_gradient.h"
#include "framework/ui/graphics/ui_mesh.h"
#include "framework/ui/graphics/ui_particle_system.h"
#include "platform/effects/particle_system.h"
#include "platform/render/drawing.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_rect.h"
#include "tests/framework/framework_test.h"
#include "tests/support/near.h"
#include "tests/support/pixels.h"

namespace {

using namespace Ondrix::UI;
using test::IsNear;
using testing::Each;

Vector2 At(const Vertex& vertex) { return Vector2(vertex.position); }

// Also true for a mesh without vertices, so it does not show by itself that something was built.
bool IsFinite(const VertexBuilder& mesh) {
  return std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) {
    return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) && std::isfinite(vertex.position.z) &&
           std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y);
  });
}

// `UIMesh::mesh` hides it.
const VertexBuilder& Built(Graphic& graphic) { return graphic.mesh(); }

class UIGraphicsTest : public test::FrameworkTest {
 protected:
  // One graphic on a canvas, in a rectangle of that size around its pivot.
  template <class G>
  Ref<G> Show(const std::string& components, Vector2 size = {200, 100}, Vector2 pivot = {0.5f, 0.5f}) {
    // Doubled braces are literal ones to fmt. The components become further entries of the
    // object's map, so several need commas between them. By default the rectangle spans x from
    // -100 to 100 and y from -50 to 50.
    const Ref<SceneObject> canvas = Spawn(
        fmt::format("{{Canvas: {{}}, children: [{{name: Shown, UiRect: {{size: [{}, {}], pivot: [{}, {}]}}, {}}}]}}",
                    size.x, size.y, pivot.x, pivot.y, components));
    return canvas->transform().Find("Shown")->template GetComponent<G>();
  }

  void WriteSprite(const std::string& name, const std::string& attributes) {
    WriteContent("sprites/" + name + ".svg", "<svg width=\"100\" height=\"60\" " + attributes +
                                                 "><rect width=\"100\" height=\"60\" fill=\"#fff\"/></svg>");
  }
};

TEST_F(UIGraphicsTest, ACircleFillsTheShorterSideTowardThePivotAndFadesAtItsEdge) {
  // With the pivot on the left edge the rectangle spans x from 0 to 200. The radius is half the
  // shorter side, 50, and the centre moves to the left, to (50, 0). A fade of 10 leaves an inner
  // ring of radius 40.
  const Ref<UICircle> circle = Show<UICircle>("UICircle: {segments: 2, smoothBorderSize: 10}", {200, 100}, {0, 0.5f});
  const VertexBuilder& mesh = circle->mesh();
  // Three segments: the centre, an inner ring and the ring of the edge.
  ASSERT_EQ(mesh.vertexCount(), 7);
  // Each segment has one triangle in the fan and two in the fade, so 27 indices.
  EXPECT_EQ(mesh.indices.size(), 3 * (3 + 6));
  EXPECT_THAT(At(mesh.vertices[0]), IsNear(Vector2(50, 0)));
  EXPECT_THAT(At(mesh.vertices[1]), IsNear(Vector2(90, 0)));
  EXPECT_THAT(At(mesh.vertices[4]), IsNear(Vector2(100, 0)));
  // The second of three spokes stands at 120 degrees: 50 + 50 * cos(120) = 25.
  EXPECT_THAT(At(mesh.vertices[5]), IsNear(Vector2(50 - 25, 50 * std::sin(2 * kPi / 3))));
  EXPECT_EQ(mesh.vertices[1].color, ToColor32(kWhite));
  EXPECT_EQ(mesh.vertices[4].color, ToColor32(UICircle::borderColor));
  EXPECT_THAT(mesh.vertices[4].uv, IsNear(Vector2(1, 0.5f)));
  // Texture coordinates follow the radius: 0.5 + 0.5 * 40 / 50 = 0.9.
  EXPECT_THAT(mesh.vertices[1].uv, IsNear(Vector2(0.9f, 0.5f)));
  // The fan, then the ring of the fade, closing back to the first spoke.
  EXPECT_THAT(mesh.indices, testing::ElementsAreArray(std::vector<std::uint32_t>{
                                0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 2, 4, 2, 4, 5, 2, 3, 5, 3, 5, 6, 3, 1, 6, 6, 1, 4}));

  // A negative fade counts as none, which leaves the centre and one ring, 1 + 64 vertices. Vertex
  // 17 is spoke 16 of 64, a quarter turn.
  circle->smoothBorderSize = -3;
  circle->segments = 64;
  circle->MarkMeshDirty();
  EXPECT_EQ(circle->mesh().vertexCount(), 65);
  EXPECT_THAT(At(circle->mesh().vertices[17]), IsNear(Vector2(50, 50)));
  EXPECT_EQ(layout::Measure(circle->object(), 0).preferred, 0);
}

TEST_F(UIGraphicsTest, ACircleWithNoRoomOrAWideFadeStaysFinite) {
  const Ref<UICircle> circle = Show<UICircle>("UICircle: {smoothBorderSize: 80}", {200, 100});
  // The fade takes the whole radius: the inner ring shrinks to the centre rather than turning inside out.
  EXPECT_THAT(At(circle->mesh().vertices[5]), IsNear(Vector2(0, 0)));
  // The same spoke, number 4, one ring further out, still at the full radius of 50.
  EXPECT_THAT(At(circle->mesh().vertices[64 + 5]),
              IsNear(Vector2(50 * std::cos(2 * kPi * 4 / 64), 50 * std::sin(2 * kPi * 4 / 64))));
  // A radius of zero leaves nothing to fade, so the second ring is dropped: 65 vertices instead of
  // 129.
  circle->uiRect().set_size({0, 0});
  EXPECT_TRUE(IsFinite(circle->mesh()));
  EXPECT_EQ(circle->mesh().vertexCount(), 65);
}

TEST_F(UIGraphicsTest, AFocusFrameSlicesItsSpriteAndAddsABandAround) {
  // The borders are left 10, bottom 20, right 30 and top 10, as the corners (10, 20) and (170, 90)
  // below show.
  WriteSprite("framed", "data-border=\"10 20 30 10\"");
  WriteSprite("plain", "");
  const Ref<UIFocus> focus = Show<UIFocus>("UIFocus: {}", {200, 100}, {0, 0});
  ASSERT_EQ(focus->mesh().vertexCount(), 4) << "without a sprite, the plain rectangle";

  focus->set_sprite(LoadAsset<Sprite>("plain"));
  // A sprite without borders has nothing to slice, and no vertices are built.
  EXPECT_EQ(focus->mesh().vertexCount(), 0);

  focus->set_sprite(LoadAsset<Sprite>("framed"));
  focus->extraBorder = 5;
  focus->extraBorderUV = 0.1f;
  focus->MarkMeshDirty();
  const VertexBuilder& mesh = focus->mesh();
  // Nine cells of the sliced sprite and eight quads of the band, four vertices each.
  ASSERT_EQ(mesh.vertexCount(), 4 * (9 + 8));
  // The bottom-left cell, then the one above it; corners go (min, min), (min, max), (max, max), (max, min).
  EXPECT_THAT(At(mesh.vertices[0]), IsNear(Vector2(0, 0)));
  EXPECT_THAT(At(mesh.vertices[2]), IsNear(Vector2(10, 20)));
  // The same corner as a fraction of the sprite, which is 100 by 60.
  EXPECT_THAT(mesh.vertices[2].uv, IsNear(Vector2(0.1f, 20.0f / 60)));
  // Cells go up a column before moving right: 0 to 2 are the left column, 4 is the centre and 8
  // the top right.
  EXPECT_THAT(At(mesh.vertices[6]), IsNear(Vector2(10, 90)));
  // The centre cell, and the top right one.
  EXPECT_THAT(At(mesh.vertices[4 * 4 + 2]), IsNear(Vector2(170, 90)));
  EXPECT_THAT(At(mesh.vertices[4 * 8 + 2]), IsNear(Vector2(200, 100)));
  // The band: left, then right, ... and the top right corner last.
  EXPECT_THAT(At(mesh.vertices[4 * 9]), IsNear(Vector2(-5, 0)));
  EXPECT_THAT(mesh.vertices[4 * 9].uv, IsNear(Vector2(-0.1f, 0)));
  EXPECT_THAT(At(mesh.vertices[4 * 16 + 2]), IsNear(Vector2(205, 105)));
  EXPECT_THAT(mesh.vertices[4 * 16 + 2].uv, IsNear(Vector2(1.1f, 1.1f)));

  // Borders that do not fit shrink together; a multiplier of nothing leaves the numbers finite.
  EXPECT_THAT(focus->GetAdjustedBorders({60, 20, 100, 30}, {0, 0, 100, 100}),
              test::IsWithin(1e-3f, Vector4(30, 20, 50, 30)));
  // 150 + 250 = 400 has to fit in 200, so both are halved; 20 + 30 fit in 100 and stay. In the
  // call above the halving comes from a rectangle 100 wide against the graphic's own 200;
  // squeezing 160 into 100 would give 37.5 and 62.5.
  EXPECT_THAT(focus->GetAdjustedBorders({150, 20, 250, 30}, {0, 0, 200, 100}),
              test::IsWithin(1e-3f, Vector4(75, 20, 125, 30)));
  focus->m_PixelsPerUnitMultiplier = 0;
  focus->MarkMeshDirty();
  EXPECT_TRUE(IsFinite(focus->mesh()));
}

TEST_F(UIGraphicsTest, AMeshIsStretchedFromThePivotOrFittedWithItsProportions) {
  // The slab spans x from -1 to 3, y from 0 to 2 and z from -1 to 1, so its own offset must be
  // taken out to get the numbers below.
  WriteContent("models/Slab.yaml", "[{box: [4, 2, 2], at: [1, 1, 0]}]");
  const Ref<UIMesh> shown = Show<UIMesh>("UIMesh: {mesh: Slab, preserveAspect: false}", {200, 100});
  // Asks for the mesh on each call, so it measures the state after the latest change. It starts
  // from a real vertex because the origin need not lie inside the bounds.
  const auto extent = [&shown] {
    Bounds bounds{Built(*shown).vertices[0].position, Built(*shown).vertices[0].position};
    for (const Vertex& vertex : Built(*shown).vertices) bounds.Include(vertex.position);
    return bounds;
  };
  EXPECT_THAT(Vector2(extent().min), IsNear(Vector2(0, 0)));
  EXPECT_THAT(Vector2(extent().max), IsNear(Vector2(200, 100)));
  // Depth has no side to fill, so it is scaled by the sums of the sides: (200 + 100) / (4 + 2) =
  // 50, and a depth of 2 reaches 100.
  EXPECT_NEAR(extent().max.z, 2 * 300.0f / 6, 1e-3f);
  EXPECT_EQ(layout::Measure(shown->object(), 0).preferred, 4);

  shown->preserveAspect = true;
  // The smaller scale wins: 300 / 4 = 75 against 100 / 2 = 50 gives 200 by 100, centred on the
  // pivot. At 100 by 300 the scale is 25, for 100 by 50.
  shown->uiRect().set_size({300, 100});
  shown->MarkMeshDirty();
  EXPECT_THAT(Vector2(extent().min), IsNear(Vector2(-100, -50)));
  EXPECT_THAT(Vector2(extent().max), IsNear(Vector2(100, 50)));
  shown->uiRect().set_size({100, 300});
  EXPECT_THAT(Vector2(extent().min), IsNear(Vector2(-50, -25)));

  // Copied, since the rebuild replaces the vertices. The mesh is centred now, so flipping both
  // ways only changes the signs.
  const Vector3 first = Built(*shown).vertices[0].position;
  shown->flipHorizontal = shown->flipVertical = true;
  shown->MarkMeshDirty();
  EXPECT_THAT(Vector2(Built(*shown).vertices[0].position), IsNear(-Vector2(first)));

  shown->uiRect().set_size({0, 0});
  EXPECT_TRUE(IsFinite(Built(*shown)));
  shown->uiRect().set_size({10, 10});
  // Without a mesh the graphic falls back to four vertices.
  shown->mesh = nullptr;
  shown->MarkMeshDirty();
  EXPECT_EQ(Built(*shown).vertexCount(), 4);
}

TEST_F(UIGraphicsTest, ParticlesBecomeQuadsInFractionsOfTheRectangle) {
  const Ref<UIParticleSystem> shown = Show<UIParticleSystem>(
      "ParticleSystem: {isDrawn: false, bursts: [2], speed: 0, rotation: 90}, UIParticleSystem: {}", {200, 100});
  ASSERT_TRUE(shown->pSystem);
  Step();
  ASSERT_EQ(shown->pSystem->particles().size(), 2u);
  const VertexBuilder& mesh = shown->mesh();
  ASSERT_EQ(mesh.vertexCount(), 8);
  EXPECT_EQ(mesh.indices.size(), 12u);
  // Turned a quarter: the first corner, at (-0.5, 0.5), goes to (-0.5, -0.5).
  EXPECT_THAT(At(mesh.vertices[0]), IsNear(Vector2(-100, -50)));
  // The turned corner is scaled by the rectangle, -0.5 * 200 and -0.5 * 100, but keeps the texture
  // coordinate it had before the turn.
  EXPECT_THAT(mesh.vertices[0].uv, IsNear(Vector2(0, 1)));
  // The second quad repeats the pattern of the first, shifted by its 4 vertices.
  EXPECT_THAT(std::vector(mesh.indices.begin() + 6, mesh.indices.end()), testing::ElementsAre(4, 5, 6, 4, 6, 7));

  // A particle system that lives asks for a rebuild every frame; enabling clears it.
  shown->set_enabled(false);
  shown->set_enabled(true);
  EXPECT_TRUE(shown->pSystem->particles().empty());
  // The burst does not come again, so the rebuilt mesh is empty instead of keeping the old 8
  // vertices.
  Step();
  EXPECT_EQ(shown->mesh().vertexCount(), 0);
}

TEST_F(UIGraphicsTest, AGradientRecoloursTheGraphicFromBottomToTop) {
  const Ref<Image> image = Show<Image>("Image: {color: '#808080'}, UIGradient: {StartColor: '#f00', EndColor: '#00f'}");
  const Ref<UIGradient> gradient = image->GetComponent<UIGradient>();
  // Finds a vertex by its place, as corners occur more than once in the triangles. No match gives
  // a default Color32.
  const auto colorAt = [](Graphic& graphic, Vector2 corner) {
    const auto found = std::ranges::find_if(graphic.mesh().vertices, [corner](const Vertex& vertex) {
      return glm::distance(Vector2(vertex.position), corner) < 1e-3f;
    });
    return found == graphic.mesh().vertices.end() ? Color32{} : found->color;
  };
  EXPECT_EQ(image->mesh().vertexCount(), 6) << "the triangles, each once";
  // EndColor is at the bottom and StartColor at the top, and the image's own grey is replaced.
  EXPECT_EQ(colorAt(*image, {-100, -50}), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(colorAt(*image, {100, 50}), (Color32{255, 0, 0, 255}));

  // Half way along, past its offset, the gradient is half way; before it, all `EndColor`.
  gradient->Offset = 0.5f;
  gradient->GradientType = UIGradient::Type::Horizontal;
  gradient->Refresh();
  EXPECT_EQ(colorAt(*image, {100, -50}), (Color32{127, 0, 127, 255}));
  EXPECT_EQ(colorAt(*image, {-100, 50}), (Color32{0, 0, 255, 255}));
  // Now the gradient is multiplied by the image's grey: 127 * 128 / 255 is about 63.7, and the
  // range leaves room for rounding.
  gradient->multiple = true;
  gradient->Refresh();
  EXPECT_THAT(colorAt(*image, {100, -50}).r, testing::AllOf(testing::Ge(62), testing::Le(64)));

  // The same colour again rebuilds nothing.
  gradient->multiple = false;
  gradient->SetStartColor(gradient->StartColor);
  // multiple was turned off without a Refresh, so a rebuild would bring 127 here; a value still
  // near 63 shows that there was none.
  EXPECT_GT(colorAt(*image, {100, -50}).r, 60);
  EXPECT_LT(colorAt(*image, {100, -50}).r, 100);

  // A graphic without a span takes the middle of the gradient.
  const Ref<UICircle> dot = Show<UICircle>("UICircle: {}, UIGradient: {StartColor: '#fff', EndColor: '#000'}", {0, 0});
  EXPECT_EQ(colorAt(*dot, {0, 0}), (Color32{127, 127, 127, 255}));
}

TEST_F(UIGraphicsTest, TheGraphicsDrawTheirOwnSpritesTexture) {
  WriteContent("sprites/Half.svg", R"(<svg width="20" height="20"><rect width="10" height="20" fill="#f00"/>
                                      <rect x="10" width="10" height="20" fill="#0f0"/></svg>)");
  // With an empty culling mask the camera contributes only its black background.
  Spawn("Camera: {orthographic: true, cullingMask: [], clearMode: Color, backgroundColor: '#000'}");
  const Ref<UICircle> circle = Show<UICircle>("UICircle: {m_Sprite: Half, smoothBorderSize: 0}", {540, 540});
  const Bitmap picture = drawing::Capture();
  // The sprite spans the whole circle, red on the left and green on the right; the third point
  // lies outside the circle.
  EXPECT_THAT(test::PixelAt(picture, 0.3f, 0.5f), test::IsColor("#f00"));
  EXPECT_THAT(test::PixelAt(picture, 0.7f, 0.5f), test::IsColor("#0f0"));
  EXPECT_THAT(test::PixelAt(picture, 0.5f, 0.05f), test::IsColor("#000"));
  EXPECT_EQ(circle->overrideSprite(), circle->sprite());
}

}  // namespace

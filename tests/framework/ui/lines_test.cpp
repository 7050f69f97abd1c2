/*
 * Checks two components, Ondrix.Line and Line, that turn a list of points into a band of
 * triangles, and the Trail that feeds Line with the places its object has passed. Most tests spawn
 * a line from YAML, let a frame or a direct `Refresh` build the mesh, and compare vertices,
 * texture coordinates and indices with values worked out by hand. Where both lines should agree
 * they get the same fields and run through the same checks. Their triangles wind in opposite ways,
 * which the last test makes visible through a camera.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/dormant/developer/line.h"
#include "framework/dormant/quillomat/trail.h"
#include "framework/ui/graphics/line.h"
#include "platform/render/drawing.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/system/application.h"
#include "tests/framework/framework_test.h"
#include "tests/support/near.h"
#include "tests/support/pixels.h"

namespace {

using Ondrix::LineShape;
using test::IsNear;

Vector2 At(const Mesh& mesh, int index) { return Vector2(mesh.vertices().at(index).position); }

// Infinity and NaN both fail here, which is what a division by a zero length would leave. A mesh
// without vertices passes, as it must for an empty list of points.
bool IsFinite(const Mesh& mesh) {
  return std::ranges::all_of(mesh.vertices(), [](const MeshVertex& vertex) {
    return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) && std::isfinite(vertex.uv.y);
  });
}

class LinesTest : public test::FrameworkTest {
 protected:
  // `fields` go to the line; `kind` is "Ondrix.Line" or "Line".
  template <class L>
  Ref<L> AddLine(const std::string& kind, const std::string& fields) {
    // Doubled braces come out of fmt as single ones, so `loop: true` for a Line gives
    // `{MeshRenderer: {}, Line: {Thickness: 1, loop: true}}`.
    return Spawn(fmt::format("{{MeshRenderer: {{}}, {}: {{Thickness: 1, {}}}}}", kind, fields))
        ->template GetComponent<L>();
  }

  // Both lines, with the same fields; the frame builds their meshes.
  std::pair<Ref<Ondrix::Line>, Ref<::Line>> AddBoth(const std::string& fields) {
    std::pair lines{AddLine<Ondrix::Line>("Ondrix.Line", fields), AddLine<::Line>("Line", fields)};
    Step();
    return lines;
  }

  static const Mesh& MeshOf(const Component& line) { return *line.GetComponent<MeshRenderer>()->mesh; }
};

TEST_F(LinesTest, PointsPastTheEndsContinueTheLineOrGoRound) {
  const Ref<Ondrix::Line> line = AddLine<Ondrix::Line>("Ondrix.Line", "points: [[0, 0], [1, 0]]");
  const std::vector<Vector2> two{{0, 0}, {1, 0}};
  // An open line is carried on by its end segments: index -1 gives 0 - 1 = -1 and index 2 gives 1
  // + 1 = 2.
  EXPECT_THAT(line->GetPoint(-1, two), IsNear(Vector2(-1, 0)));
  EXPECT_THAT(line->GetPoint(2, two), IsNear(Vector2(2, 0)));
  EXPECT_THAT(line->GetPoint(1, two), IsNear(Vector2(1, 0)));
  line->set_loop(true);
  // In a loop the index wraps instead: of two points, -1 is the last one and 2 is the first again.
  EXPECT_THAT(line->GetPoint(-1, two), IsNear(Vector2(1, 0)));
  EXPECT_THAT(line->GetPoint(2, two), IsNear(Vector2(0, 0)));
  // With one point an index far outside still gives that point, and with none the result is the
  // origin.
  EXPECT_THAT(line->GetPoint(5, {{3, 4}}), IsNear(Vector2(3, 4)));
  EXPECT_THAT(line->GetPoint(0, {}), IsNear(Vector2(0, 0)));
}

TEST_F(LinesTest, AThreadKeepsItsWidthStraightAndAroundACorner) {
  const auto [framework, sample] = AddBoth("points: [[0, 0], [1, 0], [2, 0], [2, 1]]");
  for (const Component* line : {static_cast<Component*>(framework.get()), static_cast<Component*>(sample.get())}) {
    const Mesh& mesh = MeshOf(*line);
    // Four points with a left and a right vertex each; neighbouring segments share the pair
    // between them.
    ASSERT_EQ(mesh.vertices().size(), 8u);
    // The first of each pair is on the left of the way.
    EXPECT_THAT(At(mesh, 0), IsNear(Vector2(0, 0.5f)));
    EXPECT_THAT(At(mesh, 3), IsNear(Vector2(1, -0.5f)));
    // The corner's mitre reaches 1 / (2 sin 45) along the bisector.
    EXPECT_THAT(At(mesh, 4), IsNear(Vector2(1.5f, 0.5f)));
    EXPECT_THAT(At(mesh, 5), IsNear(Vector2(2.5f, -0.5f)));
    // Vertex 5 is the outer corner, (0.5, -0.5) away from the point (2, 0), so both sides of this
    // check come to 0.7071.
    EXPECT_NEAR(glm::distance(At(mesh, 5), {2, 0}), 1 / (2 * std::sin(kPi / 4)), 1e-4f);
    EXPECT_EQ(mesh.triangleCount(), 6);
    // Vertex 4 belongs to the third point, 2 along a way of 3, and v runs from 0 to 1 over the
    // whole length.
    EXPECT_NEAR(mesh.vertices()[4].uv.y, 2.0f / 3, 1e-5f);
    EXPECT_EQ(mesh.vertices()[4].uv.x, 1);
  }
  // The framework's triangles face -Z, the sample's +Z.
  EXPECT_THAT(std::vector(MeshOf(*framework).indices().begin(), MeshOf(*framework).indices().begin() + 6),
              testing::ElementsAre(2, 1, 0, 1, 2, 3));
  EXPECT_THAT(std::vector(MeshOf(*sample).indices().begin(), MeshOf(*sample).indices().begin() + 6),
              testing::ElementsAre(0, 1, 2, 3, 2, 1));
  EXPECT_EQ(MeshOf(*framework).name, fmt::format("Line_{}", framework->object().id().slot));
}

TEST_F(LinesTest, ChainsAndBricksMakeARectangleForEachSegmentThatTheyDraw) {
  struct Case {
    const char* type;
    int points;
    bool loop;
    int rectangles;
  };
  // A chain draws a rectangle between neighbours, so 3 points give 2, and a loop adds the closing
  // one. Bricks use up their points in pairs: 4 give 2, and the odd fifth gives none, not even
  // with the loop on.
  for (const Case& shape : {Case{"Chain", 3, false, 2},
                            {"Chain", 3, true, 3},
                            {"Chain", 5, false, 4},
                            {"Chain", 5, true, 5},
                            {"Brick", 4, false, 2},
                            {"Brick", 5, true, 2}}) {
    std::string points;
    // The points zigzag between y = 0 and y = 1, as in `[0, 0], [1, 1], [2, 0], `; YAML accepts
    // the comma left at the end.
    for (int index = 0; index < shape.points; ++index) points += fmt::format("[{}, {}], ", index, index % 2);
    const auto [framework, sample] =
        AddBoth(fmt::format("type: {}, loop: {}, points: [{}]", shape.type, shape.loop, points));
    for (const Component* line : {static_cast<Component*>(framework.get()), static_cast<Component*>(sample.get())}) {
      // Rectangles share no vertices, so each brings four of its own, unlike the pairs of a
      // thread.
      EXPECT_EQ(MeshOf(*line).vertices().size(), 4u * shape.rectangles) << shape.type << " of " << shape.points;
      EXPECT_EQ(MeshOf(*line).triangleCount(), 2 * shape.rectangles);
    }
  }
  const auto [bricks, unused] = AddBoth("type: Brick, points: [[0, 0], [2, 0]]");
  EXPECT_THAT(At(MeshOf(*bricks), 0), IsNear(Vector2(0, 0.5f)));
  EXPECT_THAT(At(MeshOf(*bricks), 1), IsNear(Vector2(0, -0.5f)));
  EXPECT_THAT(At(MeshOf(*bricks), 2), IsNear(Vector2(2, 0.5f)));
  EXPECT_THAT(At(MeshOf(*bricks), 3), IsNear(Vector2(2, -0.5f)));
  EXPECT_THAT(MeshOf(*bricks).indices(), testing::ElementsAre(2, 1, 0, 1, 2, 3));
  // Vertex 2 is the left corner at the far end. Its u is 0, where the left side of a thread has 1.
  EXPECT_THAT(MeshOf(*bricks).vertices()[2].uv, IsNear(Vector2(0, 1)));
}

TEST_F(LinesTest, OnlyARealChangeRebuildsInTheNextFrame) {
  const Ref<Ondrix::Line> line = AddLine<Ondrix::Line>("Ondrix.Line", "points: [[0, 0], [1, 0]]");
  Step();
  // The same mesh is kept through the whole test, so the later checks also show that a rebuild
  // refills it and does not put a new one in its place.
  const AssetRef<Mesh> mesh = line->mesh();
  EXPECT_EQ(mesh->vertices().size(), 4u);
  // None of these four is a real change: index 2 is past the two points, 1e-6 is too small a move,
  // and the thickness and the loop already have these values.
  line->ChangePoint(2, {5, 5});
  line->ChangePoint(1, {1, 1e-6f});
  line->set_thickness(1);
  line->set_loop(false);
  EXPECT_FALSE(line->changed);

  line->ChangePoint(1, {1, 1});
  line->AddPoint({2, 2});
  // Both edits wait for the frame: the mesh still has the 4 vertices of two points, and one step
  // later the 6 of three.
  EXPECT_EQ(mesh->vertices().size(), 4u);
  Step();
  EXPECT_EQ(mesh->vertices().size(), 6u);
  // The three points now lie on one diagonal, so there is no mitre, and the left vertex is half
  // the thickness away at a right angle.
  EXPECT_THAT(At(*mesh, 2), IsNear(Vector2(1, 1) + Normalized(Vector2(-1, 1)) * 0.5f));
  line->set_thickness(3);
  Step();
  EXPECT_FALSE(line->changed);
  EXPECT_NEAR(glm::distance(At(*mesh, 4), At(*mesh, 5)), 3, 1e-4f);
  // A cleared line has to empty its mesh as well, or the old band would stay on the screen.
  line->Clear();
  Step();
  EXPECT_TRUE(mesh->vertices().empty());
}

TEST_F(LinesTest, ASmoothThreadCurvesThroughItsPointsAndTilesItsTexture) {
  const Ref<Ondrix::Line> line =
      AddLine<Ondrix::Line>("Ondrix.Line", "smooth: 4, tileY: 2, points: [[0, 0], [5, 0], [5, 5]]");
  Step();
  const Mesh& mesh = *line->mesh();
  // 4 + 4 + 1 points of the path, two vertices each.
  ASSERT_EQ(mesh.vertices().size(), 18u);
  // The curve passes its corner on the diagonal, so the band is about as wide there as elsewhere.
  EXPECT_NEAR(glm::distance(At(mesh, 8), {5, 0}), 0.5f, 0.05f);
  // Vertex 8 is the left one of the fifth pair, at the corner after four steps of the first
  // segment. The way turns left there, so it lies inside the bend.
  EXPECT_LT(At(mesh, 8).x, 5);
  EXPECT_GT(At(mesh, 8).y, 0);
  // The middle of a handle-pulled curve bulges past the straight segment.
  EXPECT_LT((At(mesh, 4) + At(mesh, 5)).y / 2, 0);
  // v ends at `tileY` whatever the length of the curve.
  EXPECT_NEAR(mesh.vertices().back().uv.y, 2, 1e-5f);

  line->smooth = 0;
  // The line goes 10 out and 6 back, and `Refresh` builds it without a frame. Vertex 2 is at
  // length 10, so v = 10 / 16 * 2 = 1.25.
  line->points = {{0, 0}, {10, 0}, {4, 0}};
  line->Refresh();
  // Tiled twice along a line 16 long: v = 1 at length 8.
  EXPECT_NEAR(line->mesh()->vertices()[2].uv.y, 1.25f, 1e-5f);
}

TEST_F(LinesTest, NormalsCanCarryTheDirectionOfTheThread) {
  const Ref<Ondrix::Line> line =
      AddLine<Ondrix::Line>("Ondrix.Line", "directionNormals: true, points: [[0, 0], [0, 1]]");
  Step();
  // Up the line the direction is 90 degrees from +X, and the normal carries 90 more, in radians.
  EXPECT_NEAR(line->mesh()->vertices()[0].normal.z, kPi, 1e-5f);
  EXPECT_EQ(line->mesh()->vertices()[0].normal.x, 0);

  // The closing segment goes down, also 90 degrees away from +X.
  line->set_loop(true);
  line->points = {{1, 0}, {1, 1}, {0, 1}};
  line->Refresh();
  const Mesh& mesh = *line->mesh();
  // The closed thread repeats its first point at the end, so three points give four pairs and v
  // reaches 1 where the loop closes.
  ASSERT_EQ(mesh.vertices().size(), 8u);
  // The closing segment runs from (0, 1) to (1, 0), 45 degrees below +X. The angle is taken
  // without its sign, so the normal carries 45 + 90 = 135 degrees in radians.
  EXPECT_NEAR(mesh.vertices()[7].normal.z, (45 + 90) * kDegreesToRadians, 1e-5f);
  EXPECT_NEAR(mesh.vertices()[7].uv.y, 1, 1e-5f);
}

TEST_F(LinesTest, NoLengthARepeatedPointOrATurnBackGivesFiniteNumbers) {
  // These are no points, one point, no length at all, a point repeated on the way, and a turn
  // straight back at the middle point or between two others. They give a segment no direction or a
  // corner no finite mitre.
  for (const char* points : {"[]", "[[1, 1]]", "[[1, 1], [1, 1]]", "[[0, 0], [1, 0], [1, 0], [2, 0]]",
                             "[[0, 0], [2, 0], [0, 0]]", "[[0, 0], [2, 0], [1, 0], [3, 0]]"}) {
    for (const char* loop : {"false", "true"}) {
      for (const char* smooth : {"0", "3"}) {
        const auto [framework, sample] = AddBoth(fmt::format("points: {}, loop: {}, smooth: {}", points, loop, smooth));
        EXPECT_TRUE(IsFinite(MeshOf(*framework))) << points << loop << smooth;
        EXPECT_TRUE(IsFinite(MeshOf(*sample))) << points << loop << smooth;
      }
    }
  }
  // Straight back: the band turns about a square end as wide as the line.
  const auto [line, unused] = AddBoth("points: [[0, 0], [2, 0], [0, 0]]");
  // The mitre formula 1 / (2 sin) has no limit when the angle between the segments closes to 0, so
  // this corner needs a width of its own.
  EXPECT_THAT(At(MeshOf(*line), 2), IsNear(Vector2(2, 0.5f)));
  EXPECT_THAT(At(MeshOf(*line), 3), IsNear(Vector2(2, -0.5f)));
}

TEST_F(LinesTest, TheEditorsSampleAppearsOnlyUnderTheEditorFlag) {
  const Ref<Ondrix::Line> line = AddLine<Ondrix::Line>("Ondrix.Line", "tileY: 1");
  line->Thickness = 0.5f;
  // Outside the editor the call must leave the points alone. Under the flag it fills in five and
  // builds the mesh at once, without a frame, while the thickness stays as it was set.
  line->Test();
  EXPECT_TRUE(line->points.empty());
  application::set_isEditor(true);
  line->Test();
  EXPECT_EQ(line->points.size(), 5u);
  EXPECT_EQ(line->thickness(), 0.5f);
  EXPECT_EQ(line->mesh()->vertices().size(), 10u);
}

TEST_F(LinesTest, ALineWithoutAMeshFilterFailsToBuild) {
  // The object has no MeshRenderer, where the other tests find the mesh, and the build throws
  // instead of passing over it.
  const Ref<Ondrix::Line> line = Spawn("Ondrix.Line: {}")->GetComponent<Ondrix::Line>();
  EXPECT_THROW(line->Refresh(), NullReferenceError);
}

TEST_F(LinesTest, ATrailFollowsItsObjectInEvenStepsUpToItsLength) {
  const Ref<SceneObject> runner = Spawn("{MeshRenderer: {}, Line: {Thickness: 0.2}, Trail: {}}");
  const Ref<Quillomat::Trail> trail = runner->GetComponent<Quillomat::Trail>();
  Step();
  ASSERT_EQ(trail->points.size(), 1u);

  runner->transform().set_position({1, 0, 0});
  Step();
  // The move of 1 is filled with points at 0, 0.1 and so on up to 0.9. They run from the oldest to
  // the newest, which stays one step behind the object.
  ASSERT_EQ(trail->points.size(), 10u);
  for (std::size_t index = 1; index < trail->points.size(); ++index) {
    EXPECT_NEAR(glm::distance(trail->points[index - 1], trail->points[index]), 0.1f, 1e-5f);
  }
  EXPECT_THAT(trail->points.back(), IsNear(Vector2(0.9f, 0)));
  // The line starts at the object and runs back along the trail, in the object's own space.
  const ::Line& line = *runner->GetComponent<::Line>();
  // The ten points plus the object itself make 11. Relative to the object at 1, the newest is at
  // 0.9 - 1 = -0.1 and the oldest at 0 - 1 = -1.
  ASSERT_EQ(line.points.size(), 11u);
  EXPECT_THAT(line.points[0], IsNear(Vector2(0, 0)));
  EXPECT_THAT(line.points[1], IsNear(Vector2(-0.1f, 0)));
  EXPECT_THAT(line.points.back(), IsNear(Vector2(-1, 0)));

  // Five units further the trail is no longer than its three, and its tail has moved up behind.
  runner->transform().set_position({6, 0, 0});
  Step();
  EXPECT_NEAR(glm::distance(trail->points.front(), Vector2(6, 0)), 3, 0.02f);
  // A length of 3 in steps of 0.1 needs about 30 points, so 32 would mean that the tail is not
  // cut.
  EXPECT_LT(trail->points.size(), 32u);
  // A negative length keeps no points, and a step of 0, which would never cover any distance, is
  // put back to 0.1. The line is then left with next to nothing to build from.
  trail->maxDistance = -1;
  trail->vertexDistance = 0;
  runner->transform().set_position({6, 0, 0});
  Step();
  EXPECT_TRUE(trail->points.empty());
  EXPECT_EQ(trail->vertexDistance, 0.1f);
  EXPECT_TRUE(IsFinite(*line.GetComponent<MeshRenderer>()->mesh));
}

TEST_F(LinesTest, TheTwoLinesShowFromOppositeSidesOfAOneSidedMaterial) {
  Spawn("{position: [0, 0, -10], Camera: {orthographic: true, clearMode: Color, backgroundColor: '#000'}}");
  const std::string material = "material: {shader: Unlit, color: '#f00'}";
  Spawn("{position: [-1.5, 0, 0], MeshRenderer: {" + material +
        "}, Ondrix.Line: {Thickness: 1, points: [[0, -3], [0, 3]]}}");
  const Ref<SceneObject> sample = Spawn("{position: [1.5, 0, 0], MeshRenderer: {" + material +
                                        "}, Line: {Thickness: 1, points: [[0, -3], [0, 3]]}}");
  Step();
  // The camera sees 5.625 across.
  Bitmap picture = drawing::Capture();
  // The line at x = -1.5 is (2.8125 - 1.5) / 5.625 = 0.233 across the picture, and the one at 1.5
  // is at 0.767. The camera stands at z = -10, so it sees the faces towards -Z and the sample's
  // stay black.
  EXPECT_THAT(test::PixelAt(picture, 0.233f, 0.5f), test::IsColor("#f00"));
  EXPECT_THAT(test::PixelAt(picture, 0.767f, 0.5f), test::IsColor("#000"));

  // Half a turn about Y brings the sample's +Z side to the camera. The band is symmetric about its
  // own axis, so the same pixel still hits it.
  sample->transform().set_eulerAngles({0, 180, 0});
  picture = drawing::Capture();
  EXPECT_THAT(test::PixelAt(picture, 0.767f, 0.5f), test::IsColor("#f00"));
}

}  // namespace

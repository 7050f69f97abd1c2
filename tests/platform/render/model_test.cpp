/*
 * Builds meshes from short YAML texts and checks them by measurement rather than by listing
 * vertices. Build parses a text, and the tests then compare volume, bounds, triangle counts or the
 * colour found near a point. The counts show which hidden or overlapping faces the builder has
 * merged or dropped, so they depend on the default number of sides of round solids. The last test
 * feeds in broken models and sprites and checks that each message tells where or what the mistake
 * is.
 */
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"
#include "tests/support/pixels.h"

namespace platform {
namespace {

using test::IsColor;
using test::IsNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ModelTest = test::EngineTest;

AssetRef<Mesh> Build(const std::string& yaml) { return Mesh::Parse(ParseYaml(yaml, "inline.yaml")); }

// Comes out right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
  // Adds up signed tetrahedra, one for each triangle, from a common point to its three corners.
  // Parts outside the solid are counted once with each sign and cancel out.
  float volume = 0;
  for (std::size_t first = 0; first < mesh.indices().size(); first += 3) {
    const auto corner = [&](int number) { return mesh.vertices()[mesh.indices()[first + number]]; };
    // The cross product is twice the triangle's area along its outward direction, hence the
    // division by 6 below: one half for the area and one third for the tetrahedron.
    const Vector3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // Ties the winding to the stored normal. A triangle wound the wrong way, or a normal smoothed
    // across the coarse faces of a cylinder, fails here even if the volume happens to agree.
    EXPECT_THAT(glm::normalize(area), IsNear(corner(0).normal, 0.01f));
    // The offset moves the common point away from the origin. On a closed surface the area vectors
    // add up to zero, so it changes nothing; with a face missing it shifts the sum and the volume
    // no longer fits.
    volume += glm::dot(corner(0).position + Vector3(3, 5, 7), area) / 6;
  }
  return volume;
}

Color32 ColorNear(const Mesh& mesh, Vector3 point) {
  return std::ranges::min(
             mesh.vertices(), {},
             [point](const MeshVertex& vertex) { return glm::distance(vertex.position + vertex.normal * 0.1f, point); })
      .color;
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndStandWhereTheyAreWritten) {
  struct Case {
    const char* solid;
    float volume;
    Vector3 min, max;
  };
  // Round solids have flat sides that touch the given width from outside: the cylinder's 9.941 is
  // an octagon of 8 * tan(22.5°) = 3.314 times the height 3. The bevelled box is a core of 1, six
  // slabs of 0.5, twelve edge prisms of 0.125 and eight corners of 1/48, together 5.667. Scale
  // acts on all three axes, so 2 * 4 * 2 = 16 becomes 128.
  for (const auto& [solid, volume, min, max] : std::initializer_list<Case>{
           {"box: [2, 4, 6]", 48, {-1, -2, -3}, {1, 2, 3}},
           {"box: [2, 4], on: [0, 1, 0], taper: 0", 16 / 3.0f, {-1, 1, -1}, {1, 5, 1}},
           {"box: 2, bevel: 0.5", 5.667f, Vector3(-1), Vector3(1)},
           {"box: [2, 4], on: 0, rotation: [90, 0, 0], scale: 2", 128, {-2, -2, 0}, {2, 2, 8}},
           {"wedge: 2", 4, Vector3(-1), Vector3(1)},
           {"cylinder: [2, 3]", 9.941f, {-1, -1.5f, -1}, {1, 1.5f, 1}},
           {"cone: 2, sides: 4", 8 / 3.0f, Vector3(-1), Vector3(1)},
           {"sphere: 2, sides: 64", 4.19f, Vector3(-1), Vector3(1)},
           {"dome: [2, 1], sides: 64", 2.09f, {-1, -0.5f, -1}, {1, 0.5f, 1}},
           {"box: 1, at: [2, 0, 0], mirrorX: true, repeat: 3, step: [0, 0, 2]",
            6,
            {-2.5f, -0.5f, -0.5f},
            {2.5f, 0.5f, 4.5f}},
           {"group: [{box: 1, at: [0, 0, 2]}], repeat: 2, turn: [0, 90, 0]", 2, Vector3(-0.5f), {2.5f, 0.5f, 2.5f}},
       }) {
    SCOPED_TRACE(solid);
    const AssetRef<Mesh> mesh = Build(std::string("[{") + solid + "}]");
    EXPECT_NEAR(VolumeOf(*mesh), volume, 0.02f);
    EXPECT_THAT(mesh->bounds().min, IsNear(min, 0.01f));
    EXPECT_THAT(mesh->bounds().max, IsNear(max, 0.01f));
  }
  // A bevelled box has 6 faces and 12 edge strips of two triangles each and 8 corners of one,
  // which makes 44. The quad lies inside it and still adds its 2.
  EXPECT_EQ(Build("[{box: 1, bevel: 0.1}, {quad: 1}]")->triangleCount(), 44 + 2);
}

TEST_F(ModelTest, OverlappingFlatFacesOfOneHeightAndColourBecomeOneSurfaceInTheirWrittenPlace) {
  const auto areaUp = [](const Mesh& mesh) {
    float area = 0;
    for (std::size_t first = 0; first < mesh.indices().size(); first += 3) {
      const auto at = [&](int number) { return mesh.vertices()[mesh.indices()[first + number]].position; };
      // Half the upward part of the cross product is the area seen from above, with a minus sign
      // for a triangle that faces down, so a flipped one lowers the sum.
      area += glm::cross(at(1) - at(0), at(2) - at(0)).y / 2;
    }
    return area;
  };
  struct Case {
    const char* solids;
    int triangles;
    float area;
  };
  // Two quads of side 2, one unit apart, cover 3 * 2 = 6 and need only two triangles. Another
  // height, another colour or a gap keeps both, and the areas then add up to 8 even where they
  // overlap. The two shifted octagons unite into a longer shape that again has eight corners,
  // hence 6 triangles.
  for (const auto& [solids, triangles, area] : std::initializer_list<Case>{
           {"{quad: 2}, {quad: 2, at: [1, 0, 0]}", 2, 6},
           {"{quad: 2}, {quad: 2, at: [1, 0, 0], rotation: [0, 90, 0]}, {quad: 1, at: [0.5, 0, 0]}", 2, 6},
           {"{quad: 2}, {quad: 2, at: [1, 0.5, 0]}", 4, 8},
           {"{quad: 2, color: red}, {quad: 2, at: [1, 0, 0]}", 4, 8},
           {"{quad: 2}, {quad: 2, at: [5, 0, 0]}", 4, 8},
           {"{disc: 2, sides: 8}, {disc: 2, sides: 8, at: [0, 0, 0.5]}", 6, 0},
       }) {
    SCOPED_TRACE(solids);
    const AssetRef<Mesh> mesh = Build(std::string("[") + solids + "]");
    EXPECT_EQ(mesh->triangleCount(), triangles);
    // An area of 0 in the table marks a case that checks the count alone.
    if (area > 0) EXPECT_NEAR(areaUp(*mesh), area, 1e-3f) << "every triangle faces up, and none overlaps another";
  }

  // A mesh drawn without depth shows the last of two layers at one place.
  const AssetRef<Mesh> layered = Build(R"([{quad: 2, color: "#f00"}, {quad: 1, at: [0, 0.1, 0], color: "#0f0"},
                                           {quad: 2, at: [1, 0, 0], color: "#f00"}])");
  // Stops the test before front() and back() are read from an index list that may be empty. The
  // four triangles are two for the united red surface and two for the green quad.
  ASSERT_EQ(layered->triangleCount(), 4);
  // The united surface takes the place of the first red quad, not of the last; otherwise it would
  // be drawn over the green one.
  EXPECT_THAT(layered->vertices()[layered->indices().front()].color, IsColor("#f00"));
  EXPECT_THAT(layered->vertices()[layered->indices().back()].color, IsColor("#0f0"));
}

// The underside goes only if a layer at its own height is opaque and reaches past all of it. A
// disc 1.5 wide leaves the rim of the 2 wide end uncovered, one lying 0.1 lower is not at its
// height, and '80' as alpha lets it show through, so those cases keep all 28 + 6. The order in
// which the two are written does not matter.
TEST_F(ModelTest, AnUndersideThatAnOpaqueLayerCoversIsLeftOut) {
  // Of a cylinder with eight sides: 6 triangles at each end and 16 round it; 6 for the disc.
  for (const auto& [solids, triangles] : std::initializer_list<std::pair<const char*, int>>{
           {"{cylinder: [2, 1], on: 0}, {disc: 3, color: red}", 6 + 16 + 6},
           {"{disc: 3, color: red}, {cylinder: [2, 1], on: 0, rotation: [0, 30, 0]}", 6 + 16 + 6},
           {"{cylinder: [2, 1], on: 0}, {disc: 1.5}", 28 + 6},
           {"{cylinder: [2, 1], on: 0}, {disc: 3, at: [0, -0.1, 0]}", 28 + 6},
           {"{cylinder: [2, 1], on: 0}, {disc: 3, color: '#ff000080'}", 28 + 6},
       }) {
    SCOPED_TRACE(solids);
    const AssetRef<Mesh> mesh = Build(std::string("[") + solids + "]");
    EXPECT_EQ(mesh->triangleCount(), triangles);
    EXPECT_THAT(ColorNear(*mesh, {0, 0.5f, 0}), IsColor("#fff")) << "the top stays";
  }
}

// A face must lie wholly inside to be dropped. The box moved by 0.6 spans x from 0.1 to 1.1 while
// the large one ends at 1, so only its face at 0.1 goes and 10 triangles stay. A half-transparent
// solid hides nothing, and neither does the bevelled one.
TEST_F(ModelTest, FacesInsideAnotherOpaqueSolidAreLeftOut) {
  // A box has 12 triangles, and 44 when bevelled. Only the underside of the box in the cylinder, which lies in the
  // cylinder's, stays.
  for (const auto& [solids, triangles] : std::initializer_list<std::pair<const char*, int>>{
           {"{box: 1}, {box: 2}", 12},
           {"{box: 2}, {box: 1, at: [0.6, 0, 0]}", 12 + 10},
           {"{cylinder: [3, 1], sides: 8}, {box: 1}", 28 + 2},
           {"{box: 2, color: '#ff000080'}, {box: 1}", 24},
           {"{box: 2, bevel: 0.2}, {box: 1}", 44 + 12},
       }) {
    SCOPED_TRACE(solids);
    EXPECT_EQ(Build(std::string("[") + solids + "]")->triangleCount(), triangles);
  }
}

TEST_F(ModelTest, VariantsAndIncludedModelsRecolourThroughThePalette) {
  WriteContent("models/Blob.yaml", R"(
palette: {skin: "#0f0", dark: skin*0.5, hair: "#fff"}
solids: [{box: 2, color: skin, gradient: dark, top: hair}])");
  // Only skin is replaced here, yet dark follows it: the inherited skin*0.5 is worked out from the
  // new red and gives #800000. The solids listed here are added to those of Blob.
  WriteContent("models/RedBlob.yaml", "{from: Blob, palette: {skin: '#f00'}, solids: [{box: 1, at: 9, color: dark}]}");
  // The skin of this palette does not reach into an included model by itself. It gets there only
  // through an entry on the include, as with hair: skin, which is looked up here and so is blue.
  const AssetRef<Mesh> mesh = Build(R"(
palette: {skin: "#00f"}
solids: [{model: RedBlob}, {model: RedBlob, at: [-20, 0, 0], palette: {hair: skin}}])");

  EXPECT_THAT(ColorNear(*mesh, {2, 1, 1}), IsColor("#f00"));
  EXPECT_THAT(ColorNear(*mesh, {2, -1, 1}), IsColor("#800000"));
  EXPECT_THAT(ColorNear(*mesh, {1, 2, 1}), IsColor("#fff"));
  EXPECT_THAT(ColorNear(*mesh, Vector3(9)), IsColor("#800000"));
  EXPECT_THAT(ColorNear(*mesh, {-19, 2, 1}), IsColor("#00f"));
  // The body of the second copy stays red although its hair became this palette's skin.
  EXPECT_THAT(ColorNear(*mesh, {-18, 1, 1}), IsColor("#f00"));
}

TEST_F(ModelTest, MistakesNameTheirPlace) {
  WriteContent("models/Loop.yaml", "- {model: Loop}");
  WriteContent("models/Heir.yaml", "from: Heir");
  // The places count lines from 1 in the text where the mistake stands. A loop is reported in the
  // included file that closes it, not in the inline text that started it, while a wrong name is
  // reported where it was written.
  for (const auto& [yaml, message] : std::initializer_list<std::pair<const char*, const char*>>{
           {"- {box: 1}\n- {at: 1}", "inline.yaml:2: a solid needs exactly one of"},
           {"- {box: 1, colour: red}", "colour"},
           {"- {box: 1, color: skin}", "inline.yaml:1: 'skin' is neither"},
           {"{palette: {a: b, b: a}, solids: [{box: 1, color: a}]}", "defined by itself"},
           {"- {cone: 1, sides: 2}", "sides must be from 3"},
           {"- {model: Nothing}", "inline.yaml:1: there is no model 'Nothing'"},
           {"- {model: Loop}", "models/Loop.yaml:1: the model 'Loop' is made of itself"},
           {"from: Heir", "made of itself"},
       }) {
    EXPECT_THAT([&] { Build(yaml); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }

  WriteContent("sprites/torn.svg", "<svg width='4' height='4'>\n<g>\n</svg>");
  WriteContent("sprites/odd.svg", "<svg width='4' height='4' data-border='1 2'/>");
  for (const auto& [name, message] : {std::pair{"torn", "sprites/torn.svg:3"},
                                      {"odd", "data-border must be one number or 4"},
                                      {"icons/Nothing", "no model or template 'Nothing'"}}) {
    EXPECT_THAT([&] { LoadAsset<Sprite>(name); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace platform

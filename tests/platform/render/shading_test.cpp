/*
 * Renders small scenes into a picture of 100 by 100 pixels and reads single pixels back to check
 * shaders, opacity, drawing by a listener and sorting. The fixture provides a camera on black and
 * light that leaves colours unchanged, so expected colours can be worked out by hand. Tests place
 * objects, change material or sorting values and capture again. Positions in the picture are
 * fractions, counted upwards from the bottom.
 */
#include <fmt/format.h>

#include "platform/content/type_table.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/immediate.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"

namespace platform {
namespace {

using test::IsColor;
using test::PixelAt;

// Draws a red square over the picture after each camera, half as opaque on its second try.
class Stamp final : public Component {
 public:
  static void Describe(Type<Stamp>& type) { type.Base<Component>(); }

  // The subscription lasts exactly as long as the component is enabled, which is what lets the
  // last step of the listener test make the squares vanish.
  void OnEnable() override { immediate::cameraDrawn().Add(this, &Stamp::Draw); }
  void OnDisable() override { immediate::cameraDrawn().Remove(this, &Stamp::Draw); }

  void Draw(const Camera& /*camera*/) {
    ++calls;
    material.blend = Blend::Alpha;
    material.shader = Shader::Unlit;
    material.SetFloat("_MB", 1);
    EXPECT_TRUE(immediate::DrawMesh(*mesh, ComposeMatrix({-2.5f, 0, 3}, {}, Vector3(1)), material));
    // The same material is changed between two draws. The left square comes out fully red only if
    // the first draw took the value it had at that moment.
    material.SetFloat("_MB", 0.5f);
    EXPECT_TRUE(immediate::DrawMesh(*mesh, ComposeMatrix({2.5f, 0, 3}, {}, Vector3(1)), material));
    // Passes are numbered from 0, so the count itself is the first number that does not exist, and
    // the draw reports false.
    EXPECT_FALSE(immediate::DrawMesh(*mesh, {}, material, immediate::PassCount(material)));
  }

  AssetRef<Mesh> mesh;
  Material material;
  int calls = 0;
};

class ShadingTest : public test::EngineTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    options.width = options.height = 100;
    // Stamp exists only here, so it has to be registered before it can be added as a component.
    types.Add<Stamp>();
  }

  void SetUp() override {
    EngineTest::SetUp();
    // Without perspective an object keeps its size at any distance, so z decides only what covers
    // what. The view is 10 units wide: x = -2.5 appears at 0.5 - 2.5 / 10 = 0.25, and x = 2.5 at
    // 0.75.
    Spawn("Camera: {orthographic: true, backgroundColor: '#000'}");
    // Light that leaves every colour as it is.
    Spawn("Environment: {skyLight: '#fff', groundLight: '#fff', sunColor: '#000'}");
  }

  // The material text is pasted into the YAML unquoted, so it may be a map such as {shader: Hsv}
  // or the name of a material file. Doubled braces are how fmt writes a single one. The given
  // position is the box's centre, so its front is half its size nearer.
  Ref<SceneObject> AddBox(const std::string& material, Vector3 at, float size = 4, std::string_view color = "#fff") {
    const Ref<SceneObject> box =
        Spawn(fmt::format("MeshRenderer: {{mesh: [{{box: {}, color: '{}'}}], material: {}}}", size, color, material));
    box->transform().set_position(at);
    return box;
  }
};

TEST_F(ShadingTest, HueSaturationAndValueChangeMeshesAndSprites) {
  WriteContent("sprites/red.svg",
               R"(<svg width="100" height="100"><rect width="100" height="100" fill="#f00"/></svg>)");
  const Ref<Renderer> box = AddBox("{shader: Hsv}", {-2.5f, 0, 5}, 4, "#f00")->GetComponent<Renderer>();
  const Ref<Renderer> sprite =
      Spawn("{position: [2.5, 0, 5], scale: 4, SpriteRenderer: {sprite: red, material: {shader: Hsv}}}")
          ->GetComponent<Renderer>();
  // Hue is a turn in degrees from the red both objects start with, and it wraps: 480 is 360 + 120
  // and gives green like 120, and -120 gives blue. The other two are factors: no saturation turns
  // red into white, and half the value gives #800000.
  for (const auto& [hue, saturation, value, expected] : {std::tuple{0.0f, 1.0f, 1.0f, "#f00"},
                                                         {120, 1, 1, "#0f0"},
                                                         {-120, 1, 1, "#00f"},
                                                         {480, 1, 1, "#0f0"},
                                                         {0, 0, 1, "#fff"},
                                                         {0, 1, 0.5f, "#800000"},
                                                         {60, 0.5f, 1, "#ffff80"}}) {
    for (const Ref<Renderer>& renderer : {box, sprite}) {
      renderer->material()->SetFloat("_Hue", hue);
      renderer->material()->SetFloat("_Saturation", saturation);
      renderer->material()->SetFloat("_Value", value);
    }
    const Bitmap picture = drawing::Capture();
    EXPECT_THAT(PixelAt(picture, 0.25f, 0.5f), IsColor(expected)) << "mesh at " << hue;
    EXPECT_THAT(PixelAt(picture, 0.75f, 0.5f), IsColor(expected)) << "sprite at " << hue;
  }
}

TEST_F(ShadingTest, AGradientRunsUpTheFrontAndTheSidesOfAMesh) {
  // The box is as high as the view, so the bottom and top rows show the ends of the gradient and
  // the middle row an even mix, #800080.
  const Ref<SceneObject> box = AddBox(R"({shader: Gradient, colors: {_FrontColor1: "#f00", _FrontColor3: "#00f",
                                                                     _LeftColor1: "#0f0", _LeftColor3: "#ff0"}})",
                                      {0, 0, 6}, 10);
  Bitmap picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, 0.5f, 0), IsColor("#f00"));
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.5f), IsColor("#800080"));
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.999f), IsColor("#00f"));

  // Now the sides look along the view, and the mesh is as high as before.
  box->transform().set_eulerAngles({0, 90, 0});
  // After the turn the local z axis runs across the picture, so halving it makes the box 5 units
  // wide. It still covers the middle column that is read below.
  box->transform().set_localScale({1, 1, 0.5f});
  picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, 0.5f, 0), IsColor("#0f0"));
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.999f), IsColor("#ff0"));
}

TEST_F(ShadingTest, AFactorOfOpacityFadesWhatAMaterialDraws) {
  WriteContent("materials/Faded.yaml", "{shader: Unlit, blend: Alpha, floats: {_MB: 0.5}}");
  AddBox("Faded", {0, 0, 15}, 20, "#f00");
  // Half of red over the black background: 255 * 0.5 is about 128, or 80 in hexadecimal.
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.5f, 0.5f), IsColor("#800000"));
}

TEST_F(ShadingTest, AListenerDrawsOverWhatEachCameraHasDrawn) {
  // A box of 20 centred at 15 has its front at z = 5, behind the squares that are stamped at z =
  // 3.
  AddBox("{shader: Unlit}", {0, 0, 15}, 20, "#fff");
  const Ref<Stamp> stamp = SceneObject::Create("Stamp")->AddComponent<Stamp>();
  stamp->mesh = AddBox("{shader: Unlit}", {0, 0, -50}, 2, "#f00")->GetComponent<MeshRenderer>()->mesh;
  // No camera is being drawn at this point, and a draw outside that moment throws.
  EXPECT_THROW(immediate::DrawMesh(*stamp->mesh, {}, stamp->material), std::logic_error);

  drawing::set_enabled(true);
  Step();
  // Checked before the capture below, which draws the scene once more and so calls the listener
  // again.
  EXPECT_EQ(stamp->calls, 1);
  // The squares stand in front of the white wall, and the box they were copied from behind the camera.
  const Bitmap picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, 0.25f, 0.5f), IsColor("#f00"));
  // Half red over white leaves the red channel full and halves the other two: #ff8080.
  EXPECT_THAT(PixelAt(picture, 0.75f, 0.5f), IsColor("#ff8080"));
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.9f), IsColor("#fff"));

  stamp->set_enabled(false);
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.25f, 0.5f), IsColor("#fff"));
}

TEST_F(ShadingTest, SortingLayersComeBeforeTheOrderAndTheDistance) {
  WriteContent("sprites/dot.svg",
               R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
  const auto add = [this](std::string_view color, float z, int layer, int order) {
    return Spawn(fmt::format("{{position: [0, 0, {}], scale: 4, SpriteRenderer: {{sprite: dot, color: '{}', "
                             "sortingLayerID: {}, sortingOrder: {}}}}}",
                             z, color, layer, order))
        ->GetComponent<SpriteRenderer>();
  };
  // Red is farthest away and has the lowest order, yet its layer is the highest of the three and
  // puts it in front.
  add("#f00", 9, 2, -5);
  const Ref<SpriteRenderer> green = add("#0f0", 2, 0, 10);
  const Ref<SpriteRenderer> blue = add("#00f", 1, 1, 20);
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.5f, 0.5f), IsColor("#f00"));

  // Now both are in layer 2, where the order decides: -4 comes in front of -5.
  green->sortingLayerID = 2;
  green->sortingOrder = -4;
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.5f, 0.5f), IsColor("#0f0"));

  // An unknown layer sorts as the default one, behind the front.
  green->sortingLayerID = 7;
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.5f, 0.5f), IsColor("#f00"));
  // Blue and red now agree in layer and order, so the distance is left to decide, and z = 1 is
  // nearer than z = 9.
  blue->sortingLayerID = 2;
  blue->sortingOrder = -5;
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.5f, 0.5f), IsColor("#00f"));
}

}  // namespace
}  // namespace platform

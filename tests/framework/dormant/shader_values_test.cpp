/*
 * Checks two components that feed shader values into a renderer's material: one writes its values
 * once and removes itself, the other changes colours every frame. Both tests read the results from
 * the material the renderer uses.
 */
#include "framework/dormant/developer/shader_values.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "tests/framework/framework_test.h"

namespace {

using ShaderValuesTest = test::FrameworkTest;

TEST_F(ShaderValuesTest, HueSaturationAndValueGoToTheRenderersOwnMaterialOnce) {
  WriteContent("materials/Tinted.yaml", "{shader: Hsv}");
  const Ref<SceneObject> object =
      Spawn("{MeshRenderer: {material: Tinted}, HSVSprite: {hue: 120, saturation: 0.5, value: 0.25}}");
  Step();
  // The component is gone after a single frame, having done its work.
  EXPECT_FALSE(object->GetComponent<HSVSprite>());
  const Material& own = *object->GetComponent<MeshRenderer>()->sharedMaterial();
  EXPECT_EQ(own.GetFloat("_Hue"), 120);
  EXPECT_EQ(own.GetFloat("_Saturation"), 0.5f);
  EXPECT_EQ(own.GetFloat("_Value"), 0.25f);
  // The shared asset must stay untouched; -1 is the fallback for a value that was never set.
  EXPECT_EQ(LoadAsset<Material>("Tinted")->GetFloat("_Hue", -1), -1);
}

TEST_F(ShaderValuesTest, AGradientSwingsBackAndForthAFiftiethAFrame) {
  const Ref<SceneObject> object = Spawn("{MeshRenderer: {material: {shader: Gradient}}, AnimatedGradient: {}}");
  const Ref<AnimatedGradient> gradient = object->GetComponent<AnimatedGradient>();
  Step();
  const Material& material = *gradient->m;
  EXPECT_EQ(&material, object->GetComponent<MeshRenderer>()->sharedMaterial().get());
  EXPECT_EQ(material.GetColor("_FrontColor1"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(material.GetColor("_LeftColor3"), (Color{0, 1, 1, 1}));
  EXPECT_NEAR(gradient->colorPosition, 0.02f, 1e-6f);

  Step(24);
  EXPECT_NEAR(gradient->colorPosition, 0.5f, 1e-5f);
  // Colours are written before the position advances, so after 25 frames they show 0.48 and not
  // 0.5: red is 1 - 0.48 = 0.52.
  const Color half = material.GetColor("_FrontColor3");
  EXPECT_NEAR(half.r, 0.52f, 1e-4f);
  EXPECT_NEAR(half.g, 0.48f, 1e-4f);

  // 51 frames of 0.02 would be 1.02. The position stops at exactly 1 and the direction turns, so
  // the next frame gives 0.98.
  Step(26);
  EXPECT_FALSE(gradient->forward);
  EXPECT_EQ(gradient->colorPosition, 1);
  Step();
  EXPECT_NEAR(gradient->colorPosition, 0.98f, 1e-5f);
}

}  // namespace

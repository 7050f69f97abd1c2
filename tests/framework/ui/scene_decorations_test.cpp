#include "framework/core/values/tree_folder.h"
#include "framework/ui/animators/animation_speed.h"
#include "framework/ui/animators/parallax_animators.h"
#include "framework/ui/animators/ui_animation_issue.h"
#include "framework/ui/graphics/set_random_sprite.h"
#include "framework/ui/graphics/set_sorting_layer.h"
#include "platform/animation/clip_player.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/trail_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "tests/framework/framework_test.h"
#include "tests/support/near.h"

namespace {

using test::IsNear;

class SceneDecorationsTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    options.width = 100;
    options.height = 200;
  }

  // Looks along +Z from -10, and sees from y = -10 at the bottom of the screen to 10 at its top.
  Ref<Camera> AddCamera() {
    return Spawn("{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 10}}")->GetComponent<Camera>();
  }
};

TEST_F(SceneDecorationsTest, SortingSettersPutTheRendererOfTheirKindInPlace) {
  const Ref<SceneObject> object = Spawn(R"(
MeshRenderer: {}
ParticleSystem: {}
TrailRenderer: {}
SpriteRenderer: {}
SetSortingLayer: {type: Trail, sorting: {layerID: 2, order: 7}}
Ondrix.SetSortingLayer: {sorting: {layerID: 1, order: -3}}
)");
  Step();
  const Ref<Renderer> first = object->GetComponent<Renderer>();
  EXPECT_EQ(first->sortingLayerID, 1);
  EXPECT_EQ(first->sortingOrder, -3);
  EXPECT_EQ(object->GetComponent<TrailRenderer>()->sortingLayerID, 2);
  EXPECT_EQ(object->GetComponent<TrailRenderer>()->sortingOrder, 7);

  const Ref<::SetSortingLayer> setter = object->GetComponent<::SetSortingLayer>();
  for (const auto type : {::SetSortingLayer::SortingLayerType::Particle, ::SetSortingLayer::SortingLayerType::Sprite}) {
    setter->type = type;
    setter->Refresh();
  }
  EXPECT_EQ(object->GetComponent<ParticleSystem>()->sortingOrder, 7);
  EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sortingLayerID, 2);
  EXPECT_EQ(object->GetComponent<MeshRenderer>()->sortingOrder, -3);
}

}  // namespace

/*
 * Writes two body templates and the registry file that lists them, then launches the engine, so
 * tests built on it start with both bodies registered.
 */
#include "tests/framework/dormant/space_fixture.h"

namespace test {

void SpaceTest::SetUp() {
  FrameworkTest::SetUp();
  // Hint starts inactive, so its turning active shows that SetColorBlind reached it.
  WriteContent("templates/Bodies/Stone.yaml", R"(
name: Stone
SpaceMonitorObject: {}
children:
  - name: Look
    position: [0, 0, 1]
    MeshRenderer: {mesh: [{box: 1, glow: true}], color: '#f80'}
  - name: Hint
    tag: ColorBlind
    active: false
)");
  WriteContent("templates/Bodies/Eye.yaml", R"(
name: Eye
SpaceMonitorObject: {}
Camera: {orthographic: true, orthographicSize: 5, clearMode: Color, backgroundColor: '#000'}
)");
  WriteContent("assets/Ondrix.ContentManager.AssetManager.yaml",
               "aItems: [{item: {Template: Bodies/Stone}}, {item: {Template: Bodies/Eye}}]");
  Launch();
}

}  // namespace test

/*
 * Enters the platform's own types in a `TypeTable`, in one pass of chained `Add` calls grouped by
 * area. It keeps no state of its own: whatever is registered ends up in the table that the caller
 * hands in. What a type says of its fields stands in its own class, as in the `Describe` of
 * `Canvas` and `WorldText`.
 */
#include "platform/animation/animation_control.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/content/type_table.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/trail_renderer.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/plugins/ad_screen.h"
#include "platform/plugins/notice.h"
#include "platform/plugins/services_screen.h"
#include "platform/plugins/store_screen.h"
#include "platform/plugins/web_video.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/spline/spline_follower.h"
#include "platform/text/text.h"
#include "platform/text/world_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/video_player.h"
#include "platform/ui/wide_rect.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace platform {

// Having a `Describe` does not enter a type here; it has to be named in this list, with its header
// included above.
void AddPlatformTypes(TypeTable& types) {
  // `Add` hands back something to add to, which is what lets the calls chain.
  types.Add<SceneObject>().Add<Transform>();

  // Drawing
  types.Add<Camera>().Add<Environment>().Add<Renderer>().Add<MeshRenderer>().Add<SpriteRenderer>();

  // Effects
  types.Add<ParticleSystem>().Add<TrailRenderer>();

  // UI
  types.Add<Canvas>().Add<UiRect>().Add<WideRect>().Add<CanvasGroup>().Add<RectClip>();
  // `Shadow` and `Outline` are types of their own, apart from the `shadow` and `outline` of a
  // `TextStyle`, which are fields that `DescribeText` adds to a text component.
  types.Add<Image>().Add<VideoPlayer>().Add<Shadow>().Add<Outline>();
  types.Add<RowLayout>().Add<ColumnLayout>().Add<GridLayout>().Add<LayoutElement>().Add<SizeFitter>();

  // Text and widgets
  types.Add<Text>().Add<WorldText>().Add<Button>().Add<Toggle>().Add<ToggleGroup>().Add<Slider>().Add<InputField>();
  types.Add<ScrollView>().Add<ScrollBar>();

  // Animation
  types.Add<ClipPlayer>().Add<Animator>().Add<AnimationControl>();

  // Splines
  types.Add<SplinePoint>().Add<SplineFollower>();

  // Physics
  types.Add<PhysicsSettings>().Add<RigidBody>().Add<BoxCollider>().Add<SphereCollider>();
  // The 2D body and colliders are separate types, not settings of the 3D ones, so a change to one
  // family has to be repeated here for the other.
  types.Add<RigidBody2D>().Add<BoxCollider2D>().Add<CircleCollider2D>();

  // Audio
  types.Add<AudioSource>().Add<AudioListener>();

  // Screens of the plug-ins
  types.Add<AdScreen>();
  types.Add<ServicesScreen>().Add<Notice>();
  types.Add<StoreScreen>();

  // Plug-ins that scenes hold
  types.Add<WebVideoPlayer>();
}

}  // namespace platform

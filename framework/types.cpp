/*
 * Fills a type table with the framework's classes and with the methods that are to be found by a
 * mark. `Add` lists a class, under a written name where one is passed, and `Mark` hands over an
 * attribute object that carries a method: a named condition, a console command or a launch step.
 * It is one straight pass over the table passed in, and the sequence of calls is itself data,
 * since it sets the discovery order and settles ties between launch methods. A new class needs its
 * header above and its entry below.
 */
#include "framework/types.h"

#include "framework/core/launch/on_launch.h"
#include "framework/devtools/console/basic_commands.h"
#include "framework/devtools/console/kconsole.h"
#include "framework/devtools/console/quick_command.h"
#include "framework/devtools/console/scene_research.h"
#include "framework/devtools/console/set_commands.h"
#include "framework/devtools/debug_panel.h"
#include "framework/devtools/downgrade_shader.h"
#include "framework/devtools/fps_monitor.h"
#include "framework/devtools/profiler.h"
#include "framework/devtools/serializer_check.h"
#include "framework/dormant/developer/line.h"
#include "framework/dormant/developer/notes.h"
#include "framework/dormant/developer/shader_values.h"
#include "framework/dormant/developer/test_finger.h"
#include "framework/dormant/game_core/content.h"
#include "framework/dormant/game_core/sds_mask.h"
#include "framework/dormant/quillomat/app_settings.h"
#include "framework/dormant/quillomat/trail.h"
#include "framework/dormant/spaces/camera_operator.h"
#include "framework/dormant/spaces/space_linker_job.h"
#include "framework/dormant/spaces/space_monitor.h"
#include "framework/dormant/spaces/visibility_job.h"
#include "framework/runtime/behaviour.h"
#include "framework/runtime/contact_events.h"
#include "framework/runtime/content/contexted_behaviour.h"
#include "framework/runtime/destroy_on_load.h"
#include "framework/runtime/game_time.h"
#include "framework/runtime/integration.h"
#include "framework/runtime/jobs/job_system.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "framework/runtime/object_tag.h"
#include "framework/runtime/transform_connector.h"
#include "framework/runtime/vibrator.h"
#include "framework/serialization/game_settings.h"
#include "framework/serialization/shape_2d.h"
#include "framework/ui/animators/animation_speed.h"
#include "framework/ui/animators/linear_animator.h"
#include "framework/ui/animators/parallax_animators.h"
#include "framework/ui/animators/rotation_animators.h"
#include "framework/ui/animators/ui_animation_issue.h"
#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/audio/audio_settings.h"
#include "framework/ui/audio/content_sound.h"
#include "framework/ui/audio/sound_triggers.h"
#include "framework/ui/audio/volume_controls.h"
#include "framework/ui/clips/content_animator.h"
#include "framework/ui/controls/control_assistant.h"
#include "framework/ui/effects/animation_effect.h"
#include "framework/ui/graphics/line.h"
#include "framework/ui/graphics/set_random_sprite.h"
#include "framework/ui/graphics/set_sorting_layer.h"
#include "framework/ui/graphics/sprite_motion_blur.h"
#include "framework/ui/graphics/ui_circle.h"
#include "framework/ui/graphics/ui_focus.h"
#include "framework/ui/graphics/ui_gradient.h"
#include "framework/ui/graphics/ui_mesh.h"
#include "framework/ui/graphics/ui_particle_system.h"
#include "framework/ui/labels/label_format.h"
#include "framework/ui/labels/mask_references.h"
#include "framework/ui/labels/object_mask.h"
#include "framework/ui/localization/localization.h"
#include "framework/ui/localization/localization_assistant.h"
#include "framework/ui/pages/button_binder.h"
#include "framework/ui/pages/delay_animation.h"
#include "framework/ui/pages/page_buttons.h"
#include "framework/ui/pages/ui_assistant.h"
#include "framework/ui/pages/ui_manager.h"
#include "framework/ui/startup/initial_point.h"
#include "framework/ui/startup/launcher.h"
#include "framework/ui/startup/scene_flow.h"
#include "framework/ui/widgets/colored_background.h"
#include "framework/ui/widgets/ui_outline2.h"
#include "framework/ui/widgets/virtualized_scroll.h"
#include "framework/vocabulary.h"
#include "platform/content/type_table.h"

namespace Ondrix {

// Chained `Add` calls run from left to right, so a class's place within a line counts for the
// discovery order just as the line's own place does. The group headings mean nothing to the table.
void AddFrameworkTypes(TypeTable& types) {
  // Launch and start-up
  types.Add<Launcher>().Add<TitleScene>().Add<LoadSceneBtn>().Add<ApplicationQuitBtn>().Add<DontDestroy>();
  // A mark rather than a type: it ties the text "IsLaunched" to the function, and renaming the
  // function leaves that text as it is.
  types.Mark(UI::MaskReferenceAttribute("IsLaunched", &InitialPoint::IsLaunched));

  // Small components
  types.Add<Utilities::DestroyOnLoad>().Add<Utilities::ObjectTag>().Add<Utilities::TransformConnector>();

  // Stored records
  types.Add<Serialization::GameSettings>()
      .Add<Localizations::LocalizationSettings>()
      .Add<Localizations::LanguageContent>()
      .Add<VibratorSettings>();
  // `ISerializableExtensions::Clone` looks up a record's class in the type table and throws
  // `std::logic_error` when it is not there, so a record that is to be cloned needs an entry like
  // this one.
  types.Add<Utilities::Shape2D>();

  // Jobs and content
  types.Add<BaseBehaviour>().Add<Collision2DEvent>().Add<Collision3DEvent>().Add<Trigger2DEvent>();
  types.Add<Jobs::SelfUpdateJob>();

  // Pages
  types.Add<UIAssistant>().Add<CPanel>().Add<ShowPageBtn>().Add<AndroidBackButton>().Add<DelayAnimation>();
  types.Add<UI::UIManager>().Add<UIPanel>().Add<ButtonBinder>();
  // `SetMethod` is called on the command before `Mark` receives it, so the table gets the command
  // with its handler already attached.
  types.Mark(
      Console::QuickCommand("ui show", "MainMenu", "Show 'MainMenu' page").SetMethod(&UI::UIManager::ShowPageCommand));

  // Clips and effects
  types.Add<ContentAnimator>("Ondrix.ContentAnimator").Add<::ContentAnimator>().Add<IEffect>().Add<AnimationEffect>();

  // Drawing and animating
  types.Add<UI::UICircle>().Add<UI::UIFocus>().Add<UI::UIMesh>().Add<UI::UIParticleSystem>().Add<::UIGradient>();
  // The written name sets this `Line` apart from the global `::Line`, which is added with the
  // developer scripts.
  types.Add<Line>("Ondrix.Line").Add<SpriteMotionBlur>().Add<::SetRandomSprite>();
  // Two classes share one short name: unqualified lookup starts in `Ondrix` and finds the one
  // there, while the leading `::` picks the global one.
  types.Add<SetSortingLayer>("Ondrix.SetSortingLayer").Add<::SetSortingLayer>();
  // `LinearAnimatior` is a class of its own, not a slip for `LinearAnimator`; one letter keeps the
  // names apart, and neither is given a written name.
  types.Add<LinearAnimator>().Add<::LinearAnimatior>().Add<StepRotationAnimator>().Add<LockRotation>();
  types.Add<::ParallaxAnimator>().Add<::ParallaxTweenAnimator>().Add<::AnimationSpeed>().Add<::UIAnimationIssue>();

  // Sound
  types.Add<AudioAssistant>().Add<Content::AudioSettings>();
  // Here the global class precedes the `Ondrix` one, the reverse of `SetSortingLayer`; swapping
  // them would change the discovery order.
  types.Add<::ContentSound>().Add<ContentSound>("Ondrix.ContentSound");
  types.Add<ContentSoundOnEnable>().Add<EventContentSound>().Add<EventSound>().Add<MyEventSound>();
  types.Add<ButtonSound>().Add<ToggleSound>().Add<SliderValueFromMemory>().Add<SetSoundBtn>();

  // Labels, lists and languages
  types.Add<LocalizationAssistant>();
  types.Add<UI::LabelFormat>().Add<UI::ObjectMask>().Add<UI::VirtualizedScroll>().Add<UI::UIOutline2>();
  types.Add<ColoredBackground>();

  // Touch input
  types.Add<ControlAssistant>();

  // Developer tools
  types.Add<DebugTools::DebugPanel>().Add<Profiling::Profiler>().Add<DowngradeShader>();
  types.Add<Console::KConsole>().Add<Console::DebugConsoleUpdater>();
  // These commands are classes and come in as types, while `ui show` and `serializator test` are
  // methods and come in as marks.
  types.Add<Console::HelloWorld>().Add<Console::HelpCommand>().Add<Console::HideCommand>().Add<Console::ClearCommand>();
  types.Add<Console::SetCommands>().Add<Console::SceneResearch>();
  types.Add<Serialization::TestSerializable>().Add<Serialization::TestSerializableChild>().Add<Serialization::A>();
  // `SerializatorTest` is not added as a type; the mark reaches its method directly through the
  // pointer.
  types.Mark(
      Console::QuickCommand("serializator test", "", "test method").SetMethod(&Serialization::SerializatorTest::Test));

  // The older content manager
  types.Add<GameCore::Content>().Add<GameCore::SDSMask>();

  // The 2D space world
  types.Add<Jobs::VisibilitySpecifiedJob>().Add<Spaces::SpaceLinkerJob>();
  types.Add<Spaces::SpaceMonitor>().Add<Spaces::SpaceMonitorObject>();
  types.Add<Spaces::SpacePhysicalItem>().Add<Spaces::SpacePhysicalBody>().Add<Spaces::SpacePhysicalItemLinked>();
  types.Add<Spaces::SpaceCamera>().Add<Spaces::CameraOperator>();

  // Developer scripts
  types.Add<TestFinger>().Add<SaveTemplate>().Add<failscript>().Add<Quillomat::AppSettings>();
  // Without the `::`, `Line` would mean the class already added as "Ondrix.Line", and that one
  // would be listed twice.
  types.Add<::Line>().Add<Quillomat::Trail>().Add<::HSVSprite>().Add<::AnimatedGradient>();

  // Launch methods. Those of equal order run in this order.
  const auto onMainThread = [&](const char* name, auto method, int order) {
    // `name` is plain text beside `method`, and nothing here derives one from the other, so a
    // renamed method needs both changed. The closing `true` asks for the main thread.
    types.Mark(Utilities::OnLaunchAttribute(name, method, order, true));
  };
  // Differs from the helper above only in the closing `false`. `method` is `auto` in both, so
  // functions of different types can be passed.
  const auto onLaunchThread = [&](const char* name, auto method, int order) {
    types.Mark(Utilities::OnLaunchAttribute(name, method, order, false));
  };
  onLaunchThread("InitialPoint:Logic", InitialPoint::Logic, 1000);
  // `FPSMonitor::Initialize` and `ContextedBehaviour::InitializeOnLoad` have order 0 on the main
  // thread too, so only its earlier place here puts `GameTime` ahead of them.
  onMainThread("GameTime:Initialize", GameTime::Initialize, 0);
  // The order comes from the class's own constant, so a change there moves this step without an
  // edit here.
  onMainThread("Ondrix.Behaviour:InitializeOnLoad", Behaviour::InitializeOnLoad, Behaviour::INITIALIZATION_ORDER);
  onMainThread("Ondrix.FPSMonitor:Initialize", FPSMonitor::Initialize, 0);
  onMainThread("Ondrix.Vibrator:Start", Vibrator::Start, 1000);
  // The lines need not be sorted by order, since their sequence counts only between equal numbers:
  // -1000 may stand below the 1000 of `Vibrator::Start`.
  onMainThread("Ondrix.UI.MaskReferences:Initialize", UI::MaskReferences::Initialize, -1000);
  onLaunchThread("Ondrix.Jobs.JobSystem:Initialize", Jobs::JobSystem::Initialize, 0);
  onMainThread("Ondrix.Integrations.Integration:InitializeOnLoad", Integrations::Integration::InitializeOnLoad, -900);
  onMainThread("Ondrix.Utilities.ObjectTag:Initialize", Utilities::ObjectTag::Initialize, -100);
  onMainThread("Ondrix.ContentManager.ContextedBehaviour:InitializeOnLoad",
               ContentManager::ContextedBehaviour::InitializeOnLoad, 0);
}

}  // namespace Ondrix

/*
 * Brings the services up in order of dependence, drives them through each frame, and takes them
 * down again. RunFrame's order is a contract: input comes before updates, updates before
 * animation, and effects after late updates, so that drawing sees settled state. Pausing and
 * quitting tell the components first, then the hooks, and save the preferences last.
 */
#include "platform/engine.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tween.h"
#include "platform/audio/mixer.h"
#include "platform/content/asset.h"
#include "platform/content/resources.h"
#include "platform/content/scene_loader.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/trail_renderer.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"
#include "platform/system/date.h"
#include "platform/system/notifications.h"
#include "platform/system/preferences.h"
#include "platform/system/random.h"
#include "platform/system/replies.h"
#include "platform/system/settings.h"
#include "platform/system/thread_pool.h"
#include "platform/system/web.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace platform {

Engine::Engine(const EngineOptions& options) {
  // Content comes first because the settings file lies in it.
  resources::Mount(options.contentDirs.empty() ? application::DefaultContentDirs() : options.contentDirs);
  settings::Load(options.settings);
  application::Start(options);
  preferences::Load();
  if (options.isSimulated) date::Simulate(options.now);
  if (options.seed) random::Seed(*options.seed);

  screen::set_title(application::productName());
  drawing::Start(options.width, options.height, options.isSimulated);

  if (!options.isSimulated) mixer::Open();
}

Engine::~Engine() {
  Quit();
  // Components are destroyed while the services below still run, so their last calls find them
  // open.
  Lifecycle::Shutdown();
  // Again, for what components stored as they were destroyed.
  preferences::Save();
  tween::Shutdown();
  notifications::CancelAll();

  physics::Shutdown();

  ReleaseAssets();
  mixer::Close();

  drawing::Shutdown();
}

void Engine::LoadFirstScene(const std::string& name) {
  hooks::beforeFirstScene();
  scenes::LoadNow(name);
  hooks::afterFirstScene();
}

void Engine::RunFrame(float realSeconds) {
  if (application::isSimulated()) thread_pool::Settle();
  date::BeginFrame(realSeconds);
  time::BeginFrame(realSeconds);
  log::DeliverToListeners();
  scenes::ContinueLoading();

  input::BeginFrame();

  ui::DispatchInput();

  web::Update();
  replies::Deliver();
  notifications::DeliverDue();

  // Starts what was created since the last frame's second call, before its first fixed or normal
  // update.
  Lifecycle::RunStarts();

  // Runs as often as the clock asks, possibly not at all in a frame. Work for each frame belongs
  // outside.
  while (time::NextFixedStep()) {
    Lifecycle::RunFixedUpdates();
    physics::Step();
    scheduler::Resume(scheduler::Moment::FixedStep);
  }
  physics::Interpolate();

  Lifecycle::RunUpdates();
  hooks::update();
  tween::Step();

  scheduler::Resume(scheduler::Moment::Frame);
  // A second time, so that objects created during the updates have started before late updates and
  // drawing.
  Lifecycle::RunStarts();

  ClipPlayer::StepAll();
  Animator::StepAll();
  Lifecycle::RunLateUpdates();
  // Late updates may still move objects; stepping the effects earlier would emit from an outdated
  // place.
  ParticleSystem::StepAll();
  TrailRenderer::StepAll();

  // Before layout and drawing, so that neither handles what this frame destroyed.
  Lifecycle::RunDestructions();
  layout::UpdateNow();

  drawing::DrawFrame();
  scheduler::Resume(scheduler::Moment::EndOfFrame);
}

void Engine::SetPaused(bool isPaused) {
  // RunFrame does not read this flag, so whether frames go on during a pause is up to the caller.
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  mixer::SetPaused(isPaused);
  Lifecycle::NotifyPause(isPaused);
  hooks::pause(isPaused);
  if (isPaused) preferences::Save();
}

void Engine::Quit() {
  // The flag is set before anyone is told, so a callback that calls Quit again returns here.
  if (std::exchange(hasQuit_, true)) return;
  Lifecycle::NotifyQuit();
  hooks::quit();
  thread_pool::Shutdown();
  preferences::Save();
}

}  // namespace platform

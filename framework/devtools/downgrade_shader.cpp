#include "framework/devtools/downgrade_shader.h"

#include "framework/devtools/fps_monitor.h"
#include "platform/content/type.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Ondrix {
namespace {

constexpr float kLowFps = 10;
constexpr int kToleratedFrames = 5;

}  // namespace

void DowngradeShader::Describe(Type<DowngradeShader>& type) {
  type.Base<BaseBehaviour>()
      .Field("material", &DowngradeShader::material)
      .Field("targetFPS", &DowngradeShader::targetFPS);
}

void DowngradeShader::Downgrade() {
  set_enabled(false);
  if (renderer()) renderer()->set_sharedMaterial(material);
}

void DowngradeShader::Update() {
  float fps = 0;
  counter_ = FPSMonitor::GetFPS(fps) && fps <= kLowFps ? counter_ + 1 : 0;
  if (counter_ > kToleratedFrames) Downgrade();
}

}  // namespace Ondrix

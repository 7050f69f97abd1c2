/*
 * Works out the light on a surface and holds the one set of render settings that drawing reads. An
 * Environment copies its own values over that set when enabled, and again when a field changes
 * while it is active.
 */
#include "platform/render/environment.h"

#include "platform/content/type.h"
#include "platform/render/material.h"

namespace platform {

// The vertex shader in gpu.cpp does the same.
Color Lighting::At(Vector3 normal) const {
  // A zero normal means no direction to light, so the surface keeps its colour.
  if (normal == Vector3()) return kWhite;
  const float sun = std::max(0.0f, -glm::dot(normal, Normalized(sunDirection)));
  // The mix runs from 0 facing down to 1 facing up; a wall, with y = 0, gets half of each.
  return (Lerp(groundLight, skyLight, normal.y / 2 + 0.5f) + sunColor * sun).WithAlpha(1);
}

void RenderSettings::Describe(Type<RenderSettings>& type) {
  type.Field("sunDirection", &RenderSettings::sunDirection)
      .Field("sunColor", &RenderSettings::sunColor)
      .Field("skyLight", &RenderSettings::skyLight)
      .Field("groundLight", &RenderSettings::groundLight)
      .Field("sky", &RenderSettings::sky)
      .Field("fog", &RenderSettings::fog)
      .Field("fogColor", &RenderSettings::fogColor)
      .Field("fogStart", &RenderSettings::fogStart)
      .Field("fogEnd", &RenderSettings::fogEnd);
}

RenderSettings& RenderSettings::current() {
  static RenderSettings settings;
  return settings;
}

void Environment::Describe(Type<Environment>& type) { type.Base<Component>().Base<RenderSettings>(); }

// The cast copies just the settings, without the component part.
void Environment::OnEnable() { current() = static_cast<const RenderSettings&>(*this); }

void Environment::OnFieldChanged() {
  if (isActiveAndEnabled()) OnEnable();
}

}  // namespace platform

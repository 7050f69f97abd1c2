/*
 * Splits the start of the settings over two launch hooks: one loads them under a configured key,
 * the next initialises what `GameSettings::Load()` returns.
 */
#include "framework/ui/startup/launcher.h"

#include "framework/serialization/game_settings.h"
#include "platform/content/type.h"
#include "platform/system/settings.h"

using Ondrix::Serialization::GameSettings;

void Launcher::Describe(Type<Launcher>& type) { type.Base<OnLaunchModifier>(); }

void Launcher::BeforeSceneLoaded() { GameSettings::Load(settings::Get("settingsKeyName")); }

Routine Launcher::PreLoad() {
  GameSettings::Load().Initialize();
  co_return;
}

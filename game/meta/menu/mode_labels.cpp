/*
 * Writes a mode's best score and the player's level number to menu labels. CurModeBestScore
 * updates on enabling and on a mode change, both through OnChangeLevelMode, while CurLevelLbl
 * updates just on enabling. Both refuse content without a label at loading, because they use it
 * unchecked afterwards.
 */
#include "game/meta/menu/mode_labels.h"

#include <string>

#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"
#include "platform/text/text.h"

void CurModeBestScore::Describe(Type<CurModeBestScore>& type) {
  type.Base<Component>().Field("scoreLbl", &CurModeBestScore::scoreLbl);
}

void CurModeBestScore::OnLoaded() {
  if (!scoreLbl) throw ContentError("CurModeBestScore needs 'scoreLbl'");
}

void CurModeBestScore::Awake() {
  LevelAssistant::Instance()->OnChangeLevelType.Add(this, &CurModeBestScore::OnChangeLevelMode);
}

// The event tells of changes only, so the mode already chosen is read here.
void CurModeBestScore::OnEnable() { OnChangeLevelMode(LevelAssistant::Instance()->curMode()); }

void CurModeBestScore::OnChangeLevelMode(LevelType type) {
  scoreLbl->set_text(std::to_string(ScoreManager::Instance()->GetBestScore(type)));
}

void CurLevelLbl::Describe(Type<CurLevelLbl>& type) {
  type.Base<Component>().Field("lbl", &CurLevelLbl::lbl).Field("isNext", &CurLevelLbl::isNext);
}

void CurLevelLbl::OnLoaded() {
  if (!lbl) throw ContentError("CurLevelLbl needs 'lbl'");
}

void CurLevelLbl::OnEnable() {
  // The index counts from 0: at 4 the label reads 5, or 6 with isNext.
  lbl->set_text(std::to_string(CurrentUser::Instance()->lastlevelIndex + (isNext ? 2 : 1)));
}

void LevelModeSelection::Describe(Type<LevelModeSelection>& type) { type.Base<Component>(); }

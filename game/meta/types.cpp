/*
 * Enters the components of the profile, menu, store, missions, title scene and windows in the
 * program's type table. It does so in a single function that is given the table and adds one type
 * after another. The includes above bring in the class definitions that the calls name.
 */
#include "game/types.h"

#include "framework/vocabulary.h"
#include "game/meta/daily/daily_reward_manager.h"
#include "game/meta/daily/daily_reward_window.h"
#include "game/meta/developer/my_test.h"
#include "game/meta/labels/dina_label.h"
#include "game/meta/labels/item_mask.h"
#include "game/meta/labels/language_selector.h"
#include "game/meta/menu/cur_mode_info.h"
#include "game/meta/menu/level_mode_mask.h"
#include "game/meta/menu/map_group_indicator.h"
#include "game/meta/menu/mode_labels.h"
#include "game/meta/missions/cur_mission_display.h"
#include "game/meta/missions/mission_manager.h"
#include "game/meta/missions/monster_kill_lbl.h"
#include "game/meta/missions/monster_kill_statics_window.h"
#include "game/meta/missions/statistics_rows.h"
#include "game/meta/profile/auto_hide.h"
#include "game/meta/profile/exchange_item.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/profile/profile_assistant.h"
#include "game/meta/store/cur_part_icon.h"
#include "game/meta/store/store_items.h"
#include "game/meta/store/store_list_views.h"
#include "game/meta/store/store_manager.h"
#include "game/meta/store/store_mark.h"
#include "game/meta/time/notifications.h"
#include "game/meta/time/time_unknown_notice.h"
#include "game/meta/time/true_time.h"
#include "game/meta/title/my_terms_of_use.h"
#include "game/meta/title/my_title_scene.h"
#include "game/meta/title/privacy_open_button.h"
#include "game/meta/title/update_qestion.h"
#include "game/meta/vibration.h"
#include "game/meta/windows/cur_mode_coin_collector.h"
#include "game/meta/windows/result_window.h"
#include "game/meta/windows/resurrection_window.h"
#include "game/meta/windows/review_window.h"
#include "platform/content/type_table.h"

// A new component of this part of the game gets its include above and an `Add` line in the group
// it belongs to. Plain helpers such as `FlyingIcons` and `VersionDocument` are not listed: they do
// not derive from `Component` and have no `Describe`.
void AddMetaTypes([[maybe_unused]] TypeTable& types) {
  // The profile
  types.Add<ProfileAssistant>();
  types.Add<MyTest>();
  types.Add<ItemCounter>();
  types.Add<ExchangeItem>();
  types.Add<AutoHide>();

  // Labels
  types.Add<LanguageSelector>();
  types.Add<DinaLabel>();
  types.Add<ItemMask>();

  // The menu
  types.Add<LevelModeMask>();
  types.Add<CurModeInfo>();
  // A header can hold more than one component, so the list of includes is shorter than the list of
  // types and cannot be used to check it. Each class needs a line of its own.
  types.Add<CurModeBestScore>();
  types.Add<CurLevelLbl>();
  types.Add<LevelModeSelection>();
  types.Add<MapGroupIndicator>();

  // The store
  types.Add<StoreManager>();
  types.Add<StoreCharacterPartItem>();
  types.Add<StoreDanceAniItem>();
  types.Add<StoreCellView>();
  types.Add<StoreGroupTitle>();
  types.Add<StoreMark>();
  types.Add<CurPartIcon>();
  // The daily reward
  types.Add<DailyRewardManager>();
  types.Add<DailyRewardWindow>();

  // Missions
  types.Add<MissionManager>();
  types.Add<CurMissionDisplay>();
  types.Add<MonsterKillStaticsWindow>();
  types.Add<ModeRunningTotalStaticItem>();
  types.Add<MonsterKillStaticsWindowItem>();
  types.Add<MonsterKillLbl>();

  // Time and vibration
  types.Add<TrueTime>();
  types.Add<Notifications>();
  types.Add<Vibration>();
  // Shares its header with `Vibration`, yet is a separate component: the service runs the motor,
  // while this one ties a toggle to it.
  types.Add<VibrationSetToggle>();
  types.Add<TimeUnknownNotice>();

  // Windows
  types.Add<CurModeCoinCollector>();
  types.Add<ResultWindow>();
  types.Add<ResurrectionWindow>();
  types.Add<ReviewWindow>();

  // The title scene
  types.Add<MyTitleScene>();
  types.Add<MyTermsOfUse>();
  types.Add<UpdateQestion>();
  // The title scene's helpers are components too, and their `Ref` fields are declared in their own
  // `Describe`.
  types.Add<PrivacyOpenButton>();
}

/*
 * Writes the current profile's count of one item into the text on its own object.
 */
#include "game/meta/profile/item_counter.h"

#include "framework/core/my_utils/my_utils.h"
#include "framework/ui/labels/text_targets.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"

void ItemCounter::Describe(Type<ItemCounter>& type) { type.Base<Component>().Field("itemID", &ItemCounter::itemID); }

void ItemCounter::Refresh() {
  const Ref<CurrentUser> user = CurrentUser::Instance();
  // With no profile loaded the text shows the value 0.
  Ondrix::UI::TextTargets::Of(object()).Set(MyUtils::FormattedValue(user ? user->Item(itemID) : 0));
}

void ItemCounter::OnEnable() {
  refresh.Add(this, &ItemCounter::Refresh);
  // Raises of the event while disabled were missed, so the text catches up here.
  Refresh();
}

void ItemCounter::OnDisable() { refresh.Remove(this, &ItemCounter::Refresh); }

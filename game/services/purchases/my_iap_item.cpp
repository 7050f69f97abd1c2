/*
 * Binds the cell's members to the names that content uses, so a name changed here must change in
 * the scenes that set it too.
 */
#include "game/services/purchases/my_iap_item.h"

#include "platform/content/type.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/button.h"

void MyIAPItem::Describe(Type<MyIAPItem>& type) {
  type.Base<Component>()
      .Field("pid", &MyIAPItem::pid)
      .Field("rewardCount", &MyIAPItem::rewardCount)
      .Field("rewardItem", &MyIAPItem::rewardItem)
      .Field("priceLbl", &MyIAPItem::priceLbl)
      .Field("buyBtn", &MyIAPItem::buyBtn)
      .Field("isAbilable", &MyIAPItem::isAbilable);
}

/*
 * Dresses the effect for one flight by writing the amount into the label, if there is one, and
 * scaling `root` evenly.
 */
#include "game/gameplay/effects/my_collection_effect.h"

#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

void MyCollectionEffect::Describe(Type<MyCollectionEffect>& type) {
  type.Base<MyNodeEffect>()
      .Field("icon", &MyCollectionEffect::icon)
      .Field("countLbl", &MyCollectionEffect::countLbl)
      .Field("root", &MyCollectionEffect::root)
      .State("count", &MyCollectionEffect::count);
}

void MyCollectionEffect::SetItemInfo(int amount, float scale) {
  count = amount;
  if (countLbl) {
    // An amount of 5 is shown, while 0 or -1 hides the label's object along with the text set
    // next.
    countLbl->object().SetActive(count > 0);
    countLbl->set_text(std::to_string(count));
  }
  root->set_localScale(Vector3(scale));
}

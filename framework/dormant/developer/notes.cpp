/*
 * Registers the fields of two components with the type system under their own names, on top of
 * what `Component` describes; it has no other behaviour.
 */
#include "framework/dormant/developer/notes.h"

#include "platform/content/type.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"

void SaveTemplate::Describe(Type<SaveTemplate>& type) {
  type.Base<Component>()
      .Field("saveObject", &SaveTemplate::saveObject)
      .Field("savePathText", &SaveTemplate::savePathText);
}

void failscript::Describe(Type<failscript>& type) {
  type.Base<Component>().Field("customer", &failscript::customer).Field("startpos", &failscript::startpos);
}

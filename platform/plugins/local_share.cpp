/*
 * Copies the text to the clipboard and shows a notice made from a template, which is kept across
 * scene loads and destroys itself when its time is up.
 */
#include "platform/content/template.h"
#include "platform/plugins/notice.h"
#include "platform/plugins/share.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"
#include "platform/system/journal.h"
#include "platform/text/text.h"

namespace platform::share {

void Share(const std::string& title, const std::string& text) {
  application::set_clipboard(text);
  journal::Record("share");
  const Ref<SceneObject> notice = Instantiate(Template::Load("Plugins/ShareNotice"));
  scene::KeepAcrossLoads(*notice);
  // A template without a heading still shows, untitled.
  if (const Ref<Text> heading = notice->GetComponent<Notice>()->heading) heading->set_text(title);
}

}  // namespace platform::share

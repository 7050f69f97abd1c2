#include "platform/plugins/services_screen.h"

#include "platform/scene/scene_object.h"
#include "platform/system/replies.h"
#include "platform/text/text.h"

namespace platform {

void ServicesScreen::Describe(Type<ServicesScreen>& type) {
  type.Base<ModalScreen>()
      .Field("title", &ServicesScreen::title)
      .Field("rows", &ServicesScreen::rows)
      .Field("row", &ServicesScreen::row)
      .Field("empty", &ServicesScreen::empty)
      .Action("Leave", &ServicesScreen::Leave);
}

void ServicesScreen::OnLoaded() {
  if (!title || !rows || !row || !empty) throw ContentError("ServicesScreen needs 'title', 'rows', 'row' and 'empty'");
  if (row->GetComponentsInChildren<Text>(Inactive::Include).size() < 2) {
    throw ContentError("the row of a ServicesScreen needs two texts");
  }
}

void ServicesScreen::Fill(std::string_view heading, const std::vector<Row>& lines) {
  title->set_text(heading);
  for (const Row& line : lines) {
    const std::vector<Ref<Text>> texts = Instantiate(row, rows)->GetComponentsInChildren<Text>(Inactive::Include);
    texts[0]->set_text(line.label);
    texts[1]->set_text(line.value);
  }
  empty->SetActive(lines.empty());
}

void ServicesScreen::Leave() {
  if (Close()) replies::Post(onClosed, true);
}

}  // namespace platform

/*
 * Passes a title and a text with the game's store link to the share plugin, on a click of the
 * button or through the Share action.
 */
#include "game/services/game_services/my_google_native_sharing.h"

#include <string>

#include "game/gameplay/project.h"
#include "platform/content/type.h"
#include "platform/plugins/share.h"
#include "platform/ui/widgets/button.h"

void MyGoogleNativeSharing::Describe(Type<MyGoogleNativeSharing>& type) {
  type.Base<Component>()
      .Field("shareBtn", &MyGoogleNativeSharing::shareBtn)
      .Action("Share", &MyGoogleNativeSharing::Share);
}

// Checked at load because Start uses the button without a test of its own.
void MyGoogleNativeSharing::OnLoaded() {
  if (!shareBtn) throw ContentError("MyGoogleNativeSharing needs 'shareBtn'");
}

void MyGoogleNativeSharing::Start() { shareBtn->onClick.Add(this, &MyGoogleNativeSharing::Share); }

std::string MyGoogleNativeSharing::ShareText() { return Project::Instance()->storeAppLink() + "\r\n" + kInvitation; }

void MyGoogleNativeSharing::Share() { share::Share(kTitle, ShareText()); }

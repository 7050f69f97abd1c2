/*
 * Opens the platform's leaderboards, achievements and saved games over a signed-in game and checks
 * the texts and rows that they show. The fixture launches with a cloud folder inside the test's
 * own temporary folder and waits for the sign-in; the screens are then opened by a tap or through
 * the game's service singletons, and read back from their live objects. One test repeats this for
 * several device languages, the other puts board files into the cloud folder before the launch to
 * check order and ownership.
 */
#include <string>
#include <vector>

#include "game/services/game_services/google_achievement.h"
#include "game/services/game_services/google_saved_game.h"
#include "platform/plugins/services_screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/system/files.h"
#include "platform/text/text.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using platform::ServicesScreen;
using testing::Contains;
using testing::ElementsAreArray;
using testing::IsSupersetOf;
using testing::Not;

// A row of the screen as it shows: its two texts, and whether it is marked as the account's own.
struct ShownRow {
  std::string label;
  // Rank, player and score in one text, such as "#1   rival   6".
  std::string value;
  bool isOwn = false;
};

class ServicesScreens : public GamePlayTest {
 protected:
  // A failed assertion leaves this helper only, not the test that called it.
  void LaunchSignedIn(const std::string& language) {
    LaunchToMenu({"--language", language, "--set", "cloudDir=" + TempDir() + "/cloud"});
    ASSERT_TRUE(StepUntil([&] { return Get("MyGoogleManager.IsLogIn") == true; }, 120));
  }

  // Empty while no such screen is shown, which lets OpenBoards wait on it. Rows and Labels use the
  // result unchecked, so they need an open screen.
  static Ref<ServicesScreen> Screen() {
    const std::vector<Ref<ServicesScreen>> shown = scene::FindComponents<ServicesScreen>();
    return shown.empty() ? Ref<ServicesScreen>() : shown.front();
  }

  static std::vector<ShownRow> Rows() {
    std::vector<ShownRow> rows;
    for (const Ref<Transform>& row : Screen()->rows->children()) {
      // Taken by position, the label first and the value second; inactive texts are included so
      // that a hidden one does not shift the order.
      const std::vector<Ref<Text>> texts = row->object().GetComponentsInChildren<Text>(Inactive::Include);
      rows.push_back({texts[0]->text(), texts[1]->text(), row->Find("Own")->object().activeInHierarchy()});
    }
    return rows;
  }

  static std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const ShownRow& row : Rows()) labels.push_back(row.label);
    return labels;
  }

  void OpenBoards() {
    Tap("#OpenLeaderboards");
    // The screen must exist before a test reads its rows, so the tap is followed by a wait and not
    // by a fixed number of steps alone.
    ASSERT_TRUE(StepUntil([] { return bool(Screen()); }, 10));
    Step(2);
  }
};

// The platform's screens on a device in that language.
struct Speech {
  // Goes to the launch option as it is, and also names the test instance.
  const char* language;
  const char* leaderboards;
  const char* achievements;
  const char* close;
  // Expected on both the achievements and the saved games, neither of which has an entry in this
  // test.
  const char* empty;
  // Each mode's two boards, in the modes' order, under the menu's names of the modes.
  std::vector<std::string> boards;
};

class ServicesScreensSpeak : public ServicesScreens, public testing::WithParamInterface<Speech> {};

TEST_P(ServicesScreensSpeak, TheDevicesLanguageAndListTheModesInTheirOrder) {
  const Speech& speech = GetParam();
  LaunchSignedIn(speech.language);

  OpenBoards();
  EXPECT_THAT(Texts(), IsSupersetOf({speech.leaderboards, speech.close}));
  // Exact in number and order, unlike the superset checks on the texts, which allow for whatever
  // else is on display.
  EXPECT_THAT(Labels(), ElementsAreArray(speech.boards));
  Tap("#ServicesClose");
  Step(2);
  // The close button's text is common to all three screens, so each is closed before the next
  // opens; otherwise a leftover could satisfy the next check.
  EXPECT_THAT(Texts(), Not(Contains(speech.leaderboards)));

  GoogleAchievement::Instance()->ShowAchievement();
  Step(2);
  EXPECT_THAT(Texts(), IsSupersetOf({speech.achievements, speech.empty, speech.close}));
  // Catches a fall back to English, since none of the languages below uses this word for its
  // title.
  EXPECT_THAT(Texts(), Not(Contains("Achievements"))) << "in English";
  Tap("#ServicesClose");
  Step(2);

  // The title is the game's own.
  GoogleSavedGame::Instance()->Show();
  Step(2);
  EXPECT_THAT(Texts(), IsSupersetOf({"Hello World!", speech.empty, speech.close}));
}

// Each language lists fourteen labels, two for each of seven modes. The function at the end names
// the instances after their languages, which must therefore be unique and made of plain letters or
// digits.
INSTANTIATE_TEST_SUITE_P(
    Languages, ServicesScreensSpeak,
    testing::Values(
        Speech{"German",
               "Bestenlisten",
               "Erfolge",
               "Schließen",
               "Noch nichts hier.",
               {"Wiese\nBestwert", "Wiese\nGesamtpunkte", "Lagune\nBestwert", "Lagune\nGesamtpunkte",
                "Verlies\nBestwert", "Verlies\nGesamtpunkte", "Himmelsturm\nBestwert", "Himmelsturm\nGesamtpunkte",
                "Schneefeld\nBestwert", "Schneefeld\nGesamtpunkte", "Abendmoor\nBestwert", "Abendmoor\nGesamtpunkte",
                "Lavatiefen\nBestwert", "Lavatiefen\nGesamtpunkte"}},
        Speech{"Russian",
               "Таблицы лидеров",
               "Достижения",
               "Закрыть",
               "Пока здесь пусто.",
               {"Луг\nРекорд", "Луг\nОбщий счёт", "Лагуна\nРекорд", "Лагуна\nОбщий счёт", "Подземелье\nРекорд",
                "Подземелье\nОбщий счёт", "Небесная башня\nРекорд", "Небесная башня\nОбщий счёт",
                "Снежное поле\nРекорд", "Снежное поле\nОбщий счёт", "Закатное болото\nРекорд",
                "Закатное болото\nОбщий счёт", "Лавовые недра\nРекорд", "Лавовые недра\nОбщий счёт"}},
        Speech{"Japanese",
               "リーダーボード",
               "実績",
               "閉じる",
               "まだ何もありません。",
               {"草原\nベストスコア", "草原\n累計スコア", "ラグーン\nベストスコア", "ラグーン\n累計スコア",
                "ダンジョン\nベストスコア", "ダンジョン\n累計スコア", "天空の塔\nベストスコア", "天空の塔\n累計スコア",
                "雪原\nベストスコア", "雪原\n累計スコア", "夕焼けの沼\nベストスコア", "夕焼けの沼\n累計スコア",
                "溶岩の洞くつ\nベストスコア", "溶岩の洞くつ\n累計スコア"}}),
    [](const auto& info) { return std::string(info.param.language); });

// Every data folder on the cloud folder is the one local account; an entry of another name, as a board from elsewhere
// may hold, is listed with it but not marked.
TEST_F(ServicesScreens, BoardsNameTheAccountAndMarkItsOwnRows) {
  // Written before the launch, so that the boards already have entries when the sign-in sends the
  // account's own records.
  WriteFile("cloud/boards/Lagoon_Best.json", R"({"scores":[{"player":"rival","score":6,"tag":"Tag"}]})");
  WriteFile("cloud/boards/Old_Board.json", R"({"scores":[{"player":"local","score":3,"tag":"Tag"}]})");
  LaunchSignedIn("English");
  // The sign-in sends every record; the last one reaches the last board.
  ASSERT_TRUE(
      StepUntil([] { return platform::files::Exists(TempDir() + "/cloud/boards/Lava_Depths_Total.json"); }, 600));

  OpenBoards();
  EXPECT_EQ(Screen()->account->text(), "local");
  EXPECT_TRUE(Screen()->account->object().activeInHierarchy());

  // The rival gives the Lagoon's first board two rows, at 2 and 3, which moves the later boards
  // down by one. The fourteen boards thus end at 14, and the extra board takes 15.
  const std::vector<ShownRow> rows = Rows();
  // Fatal, because the fixed indexes below reach up to 15.
  ASSERT_EQ(rows.size(), 16u) << "the fourteen boards, the rival and the board that the game does not name";
  EXPECT_EQ(rows[0].label, "Meadow\nBest score");
  EXPECT_EQ(rows[0].value, "#1   local   0");
  EXPECT_EQ(rows[2].label, "Lagoon\nBest score");
  EXPECT_EQ(rows[2].value, "#1   rival   6");
  EXPECT_FALSE(rows[2].isOwn);
  EXPECT_EQ(rows[3].label, "Lagoon\nBest score");
  EXPECT_EQ(rows[3].value, "#2   local   0");
  // A board without a phrase of the game's shows its file name, with the underscore as a space.
  EXPECT_EQ(rows[15].label, "Old Board") << "after the game's own";
  for (const ShownRow& row : rows) {
    // Checked both ways: each row with the account's name is marked, the one on the old board
    // included, and no other row is.
    EXPECT_EQ(row.isOwn, row.value.find("local") != std::string::npos) << row.label << ": " << row.value;
  }
}

}  // namespace
}  // namespace test

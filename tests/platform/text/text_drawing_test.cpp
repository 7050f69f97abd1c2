/*
 * Draws text into a small picture and judges it by its pixels. Each test spawns a label, runs a
 * frame, captures the screen and measures the box or the number of pixels of a given colour. The
 * screen is a quarter of 540 by 960 in each direction, so four canvas units make one pixel and
 * sizes in fields are four times those measured. Picture rows count upwards from the bottom.
 */
#include <algorithm>

#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/text/text.h"
#include "platform/text/world_text.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kBackground{0, 0, 0};

struct Ink {
  int count = 0;
  Rect box;
};

// Scans for exact matches, so blended edge pixels are left out. The far corner is one past the
// last match: a single pixel at (3, 4) gives a box from (3, 4) to (4, 5).
Ink FindInk(const Bitmap& picture, Color32 color = {}) {
  Ink ink;
  Vector2 min(picture.width, picture.height), max;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) != color) continue;
      ++ink.count;
      min = glm::min(min, Vector2(x, y));
      max = glm::max(max, Vector2(x + 1, y + 1));
    }
  }
  ink.box = Rect::FromCorners(min, max);
  return ink;
}

// Pixels that are neither the white of the letters nor the background.
int CountSoft(const Bitmap& picture) {
  return static_cast<int>(picture.pixels.size()) - FindInk(picture).count - FindInk(picture, kBackground).count;
}

// Mesh effects run when a graphic's mesh is built, so counting the calls counts the rebuilds.
struct RebuildCounter : MeshEffect {
  void ModifyMesh(VertexBuilder&) override { ++count; }

  int count = 0;
};

class TextDrawing : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screen::SetResolution(135, 240);
    Spawn("position: [0, 0, -10]\nCamera: {clearMode: Color, backgroundColor: black, orthographic: true}");
  }

  Ref<Text> AddText(const std::string& fields) {
    return Spawn("Canvas: {}\nchildren: [{name: Label, Text: {" + fields + "}}]")->GetComponentInChildren<Text>();
  }

  // The frame has to run first, as changes to text or position reach the screen only when it is
  // drawn.
  Bitmap Picture() {
    Step();
    return drawing::Capture();
  }
};

TEST_F(TextDrawing, EachScriptHasGlyphsOfItsOwn) {
  const Ref<Text> label = AddText("fontSize: 300");
  std::vector<std::vector<Color32>> seen;
  // The first is the box of a missing character.
  for (const char* text : {"\U0001F600", "A", "ß", "Ж", "я", "あ", "漢", "한", "똠", "<b>A</b>", "<i>A</i>"}) {
    label->set_text(text);
    const Bitmap picture = Picture();
    EXPECT_GT(FindInk(picture).count, 200) << text;
    // A character without a glyph would repeat the box drawn in the first round, and bold or
    // italic letters that fell back to the plain face would repeat the plain A.
    EXPECT_EQ(std::ranges::count(seen, picture.pixels), 0) << text;
    seen.push_back(picture.pixels);
  }
}

TEST_F(TextDrawing, OutlineAndShadowLieBehindTheLetters) {
  AddText("text: H, fontSize: 300, outline: 24, outlineColor: '#00FF00', shadow: [0, -20], shadowColor: '#0000FF'");
  const Bitmap picture = Picture();
  const Rect letter = FindInk(picture).box, outline = FindInk(picture, kGreen).box;

  EXPECT_NEAR(letter.center().y, 120, 3);
  // An outline of 24 units is 6 pixels wide, and it adds to both sides: 12 in all.
  EXPECT_NEAR(outline.width, letter.width + 12, 1);
  EXPECT_NEAR(outline.height, letter.height + 12, 1);
  // The shadow is cast by the outlined letter and falls 20 units, which is 5 pixels.
  EXPECT_EQ(FindInk(picture, kBlue).box.y, outline.y - 5);
}

TEST_F(TextDrawing, EdgesStaySharpAtAnySizeAndPlace) {
  const Ref<Text> label = AddText("text: H, fontSize: 300");
  const Bitmap small = Picture();
  // This moves the label by about half a pixel each way. The number of soft pixels stays the same,
  // so the letter must be drawn on whole pixels.
  label->uiRect().set_position({1.9f, 2.1f});
  EXPECT_EQ(CountSoft(Picture()), CountSoft(small));

  // Stretching would soften sixteen times as many pixels.
  screen::SetResolution(540, 960);
  const Bitmap large = Picture();
  EXPECT_NEAR(FindInk(large).box.height, 4 * FindInk(small).box.height, 8);
  // Edges four times as long have about four times the soft pixels, which leaves room below six.
  EXPECT_LT(CountSoft(large), 6 * CountSoft(small));
}

TEST_F(TextDrawing, OnlyARealChangeRebuildsTheMesh) {
  const Ref<Text> label = AddText("text: '12'");
  const auto counter = label->object().AddComponent<RebuildCounter>();
  Picture();
  // Equal text, an equal style and a new scale leave the shape of the mesh alone, so the count
  // stays at one.
  label->set_text("12");
  label->set_style(label->style());
  label->transform().set_localScale(Vector3(1.5f));
  Picture();
  EXPECT_EQ(counter->count, 1);

  label->set_text("13");
  Picture();
  EXPECT_EQ(counter->count, 2);
}

TEST_F(TextDrawing, AFullAtlasSpoilsNoText) {
  const Ref<Text> label = AddText("text: Hi, fontSize: 200");
  const Bitmap before = Picture();

  TextBlock huge;
  huge.SetStyle({.fontSize = 400});
  huge.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(huge.Paint({}, kWhite, 1).size(), 26);
  // Proves that the large letters really forced a new texture; without that the rest would test
  // nothing.
  ASSERT_NE(huge.texture().get(), label->texture());

  // The label still draws from its old texture until it is marked dirty, and then it rebuilds at
  // the same place.
  EXPECT_TRUE(Picture().pixels == before.pixels);
  label->MarkMeshDirty();
  EXPECT_EQ(FindInk(Picture()).box, FindInk(before).box);
}

TEST_F(TextDrawing, WorldTextStandsAtItsObjectAndCanFaceTheCamera) {
  const auto label =
      Spawn("position: [0, 2, 0]\nWorldText: {text: <color=#00FF00>H</color>, height: 3}")->GetComponent<WorldText>();
  const Rect box = FindInk(Picture(), kGreen).box;
  EXPECT_NEAR(box.center().x, 67, 2);
  // A world unit is 24 pixels here, so an object at a height of 2 stands 48 pixels above the
  // middle, 120.
  EXPECT_NEAR(box.center().y, 120 + 2 * 24, 3);
  EXPECT_NEAR(box.height, 0.8 * 3 * 24, 4);

  // Turned by 90 degrees the text is seen edge-on and covers no pixel until it faces the camera.
  label->transform().set_eulerAngles({0, 90, 0});
  label->set_text("H");
  EXPECT_EQ(FindInk(Picture()).count, 0);
  label->facesCamera = true;
  EXPECT_EQ(FindInk(Picture()).box, box);
}

}  // namespace
}  // namespace platform

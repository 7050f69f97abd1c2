/*
 * Checks that the serializer's self-test can both pass and fail. Test and RoundTrip hand over
 * their results as a sequence of texts, which are collected and compared. The filled-in fixture
 * must survive being written and read back, a type that loses one entry must be caught, and the
 * comparison behind the verdict is tried on its own with small changes.
 */
#include "framework/devtools/serializer_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/devtools/console/kconsole.h"
#include "framework/serialization/serializator.h"
#include "framework/types.h"
#include "platform/content/type_table.h"

namespace Ondrix::Serialization {
namespace {

using Console::KConsole;
using Console::TextRoutine;
using testing::ElementsAre;
using testing::HasSubstr;

// Steps the routine by hand to its end, with no engine running. Every yielded value must be a
// text, since std::get throws on anything else.
std::vector<std::string> Texts(TextRoutine routine) {
  std::vector<std::string> texts;
  while (routine.MoveNext()) texts.push_back(std::get<std::string>(routine.current()));
  return texts;
}

std::unique_ptr<TestSerializable> Fixture() {
  auto fixture = std::make_unique<TestSerializable>();
  fixture->Default();
  return fixture;
}

// Forgets one entry on the way back.
struct Forgetful : TestSerializable {
  // Only the base is described, so it writes the same entries as its parent and differs just in
  // reading.
  static void Describe(Type<Forgetful>& type) { type.Base<TestSerializable>(); }

  void Deserialize(const Reader& reader) override {
    // The base must read first: clearing _long1 before this call would be undone by it.
    TestSerializable::Deserialize(reader);
    _long1 = 0;
  }
};

class SerializerCheck : public testing::Test {
 protected:
  void SetUp() override { AddFrameworkTypes(TypeTable::Instance()); }
};

TEST_F(SerializerCheck, TheFixtureComesBackAsItWasWritten) {
  const std::vector<std::string> texts = Texts(SerializatorTest::Test());
  ASSERT_THAT(texts, ElementsAre(testing::_, KConsole::Success("Success!")));
  // Numbers are written in quotes like texts, and the type name leads each record.
  EXPECT_THAT(texts[0], testing::StartsWith(R"( { "type":"Ondrix.Serialization.TestSerializable", "_int1":"24591", )"));
  EXPECT_THAT(texts[0], HasSubstr(R"("_string3":"Hello\"World!\"", "_strong\",Key:{":"_strongKey", )"));
  EXPECT_THAT(texts[0], HasSubstr(R"("_float2":"1.2E-09", )"));
  EXPECT_THAT(texts[0], HasSubstr(R"("_child":{ "type":"Ondrix.Serialization.TestSerializableChild", "name":"Oak", )"
                                  R"("level":"12", "listA":{  } }, )"));

  EXPECT_THAT(texts[0], HasSubstr(R"("name":"Elm", "level":"14", "listA":{ { "type":"Ondrix.Serialization.A", )"
                                  R"("textA":"abc", "textB":"ABC", "number":"123" }, { )"));

  TestSerializable copy;
  // Reads the displayed text itself, so what the console shows is proven to be complete data and
  // not just a summary.
  Serializator::FromTextData(copy, texts[0]);
  EXPECT_EQ(copy._strongKey, "_strongKey");
  EXPECT_EQ(copy._string3, "Hello\"World!\"");
  EXPECT_EQ(copy._childList.at(1)->lista.size(), 4);
  EXPECT_TRUE(copy.IsTheSame(*Fixture()));
}

TEST_F(SerializerCheck, AnEntryLostOnTheWayBackFails) {
  TypeTable::Instance().Add<Forgetful>();
  auto original = std::make_unique<Forgetful>();
  original->Default();
  const std::vector<std::string> texts =
      Texts(SerializatorTest::RoundTrip(std::move(original), std::make_unique<Forgetful>()));
  // A failure yields three texts instead of two: what was written, the verdict, and what came
  // back, so the lost entry shows as "0" against its old value.
  ASSERT_THAT(texts, ElementsAre(HasSubstr(R"("_long1":"5112415161616126125")"), KConsole::Error("Failed!"),
                                 HasSubstr(R"("_long1":"0")")));
}

TEST_F(SerializerCheck, SamenessIgnoresTheOrderOfTextsButNotAValue) {
  const std::unique_ptr<TestSerializable> fixture = Fixture();
  std::unique_ptr<TestSerializable> other = Fixture();
  std::ranges::reverse(other->_listString);
  // A shift of a millionth lies within what the comparison lets pass.
  other->_vector2.x += 1e-6f;
  EXPECT_TRUE(fixture->IsTheSame(*other));

  // The reversed list and shifted vector were accepted just above, so this changed value alone
  // makes the difference. The later cases start from a new fixture for the same reason.
  other->_dictString["B"] = "Bold";
  EXPECT_FALSE(fixture->IsTheSame(*other));
  other = Fixture();
  // The change sits one level down, so the comparison has to look inside the child records.
  other->_childList[2]->level = 16;
  EXPECT_FALSE(fixture->IsTheSame(*other));
  other = Fixture();
  other->_childList.pop_back();
  EXPECT_FALSE(fixture->IsTheSame(*other));
}

}  // namespace
}  // namespace Ondrix::Serialization

/*
 * Writes objects as text records, reads them back, and checks which records are skipped and which
 * errors reach the caller. A record names its class by the full name or by a mark from
 * SerializeAs, and reading looks that name up in the type table. SetUp therefore adds the types
 * and their marks before a test makes or reads a text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/serialization/serializator.h"
#include "platform/content/type_table.h"

namespace Ondrix::Serialization {
namespace {

using Serializator::FromTextData;
using Serializator::ToTextData;

// Fails half way when its size is negative.
struct Crate : ISerializable {
  struct Lid;

  static void Describe(Type<Crate>& type) { type.Base<ISerializable>(); }

  void Serialize(Writer& writer) const override {
    writer.Write("size", size);
    // The size is already written when this throws, so the record is left with an entry but no
    // content.
    if (size < 0) throw std::runtime_error("negative");
    if (!content.empty()) writer.Write("content", content);
  }
  void Deserialize(const Reader& reader) override {
    if (reader.Read("size", size) && size < 0) throw std::runtime_error("negative");
    content = reader.ReadCollection<Crate>("content");
  }

  int size = 1;
  std::vector<std::unique_ptr<Crate>> content;
};

// Nested in Crate but not derived from it, so a Lid cannot be read as a Crate. A plus joins the
// two in its full name.
struct Crate::Lid : ISerializable {
  static void Describe(Type<Lid>& type) { type.Base<ISerializable>(); }

  void Serialize(Writer&) const override {}
  void Deserialize(const Reader&) override {}
};

struct Chest : Crate {
  static void Describe(Type<Chest>& type) { type.Base<Crate>(); }
};

struct Safe : Chest {
  static void Describe(Type<Safe>& type) { type.Base<Chest>(); }
};

class StoredRecords : public testing::Test {
 protected:
  void SetUp() override {
    TypeTable& types = TypeTable::Instance();
    types.Add<Crate>().Add<Crate::Lid>().Add<Chest>().Add<Safe>();
    // Safe and Chest are written under these marks, while Crate and Lid keep their full names.
    types.Mark(SerializeAs(TypeOf<Safe>(), "S")).Mark(SerializeAs(TypeOf<Chest>(), "C"));
  }
};

TEST_F(StoredRecords, ComeBackAsTheClassesTheyWere) {
  Crate crate;
  crate.content.push_back(std::make_unique<Chest>());
  // An empty place is written as a lone colon, which keeps the number and order of the places when
  // the text is read back.
  crate.content.push_back(nullptr);
  crate.content[0]->content.push_back(std::make_unique<Safe>());
  const std::string text = R"( { "type":"Ondrix.Serialization.Crate", "size":"1", "content":{ )"
                           R"({ "type":"C", "size":"1", "content":{ { "type":"S", "size":"1" } } }, : } })";
  EXPECT_EQ(ToTextData(crate), text);
  EXPECT_EQ(ToTextData(FromTextData(text)), text);

  const Crate* chest = crate.content[0].get();
  EXPECT_EQ(ToTextData(ISerializableExtensions::Clone(chest)), ToTextData(chest));
  EXPECT_FALSE(ISerializableExtensions::Clone(crate.content[1].get()));
}

TEST_F(StoredRecords, AreKnownByTheirFullNames) {
  const std::string lid = R"( { "type":"Ondrix.Serialization.Crate+Lid" })";
  EXPECT_EQ(ToTextData(Crate::Lid()), lid);
  EXPECT_TRUE(FromTextData<Crate::Lid>(lid));
  // A class with a mark is still found by its full name, and the type need not be the first entry.
  EXPECT_TRUE(FromTextData<Chest>("{size:2, type:Ondrix.Serialization.Chest}"));
  EXPECT_THROW(FromTextData<Crate>(lid), std::bad_cast);
  // An empty mark is refused as soon as it is made, before it could get into the table.
  EXPECT_THROW(SerializeAs(TypeOf<Crate>(), ""), NullReferenceError);
}

TEST_F(StoredRecords, ThatCannotBeMadeOrFilledAreSkipped) {
  const Reader reader(
      "{all:{ {type:Barrel}, {size:2}, {type:Ondrix.Serialization.Crate+Lid}, {type:C, size:-1}, "
      "{type:C, size:5} } }");
  // Of the five records, Barrel is unknown, the second names no type, a Lid is no Crate and the
  // fourth throws while being filled. The callback runs between making and filling, so it sees the
  // default size 1 for the fourth and the fifth, though only the fifth is returned.
  std::vector<int> sizesBeforeFilling;
  const auto crates =
      reader.ReadCollection<Crate>("all", [&](Crate& crate) { sizesBeforeFilling.push_back(crate.size); });
  ASSERT_EQ(crates.size(), 1);
  EXPECT_EQ(crates[0]->size, 5);
  EXPECT_THAT(sizesBeforeFilling, testing::ElementsAre(1, 1));

  for (const char* text : {"", "{type:Barrel}", "{type:C, size:-1}"}) EXPECT_FALSE(FromTextData(text)) << text;
}

TEST_F(StoredRecords, AreFilledInPlaceWhateverTheTextNames) {
  Crate crate;
  // The object exists already, so the type in the text does not matter, and an empty text leaves
  // it as it was.
  FromTextData(crate, "{type:Barrel, size:3}");
  FromTextData(crate, "");
  EXPECT_EQ(crate.size, 3);

  const Reader reader("{inner:{size:4}}");
  EXPECT_TRUE(reader.Deserialize("inner", crate));
  EXPECT_FALSE(reader.Deserialize("outer", crate));
  EXPECT_EQ(crate.size, 4);

  // Filling an existing object lets the error through, whereas making a new one from such a text
  // gives null.
  EXPECT_THROW(FromTextData(crate, "{size:-1}"), std::runtime_error);
}

TEST_F(StoredRecords, ThatFailWhileWrittenLeaveAClosedBlock) {
  std::vector<Chest> chests(2);
  // The first chest throws after writing its size. Its brace is closed all the same, and the
  // second chest follows whole.
  chests[0].size = -1;
  EXPECT_EQ(ToTextData(chests), R"( { { "type":"C", "size":"-1" }, { "type":"C", "size":"1" } })");
}

}  // namespace
}  // namespace Ondrix::Serialization

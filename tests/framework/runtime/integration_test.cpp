/*
 * Checks how the list of integrations is read, from plain and from encrypted files, and what the
 * launch does with it. Configure registers Ads and Shop under the names used in kList, and a
 * started integration adds its zone and state to a shared list. SetUp gathers warnings in a second
 * list, so a test can tell a file that was refused from one that is absent. Content has to be
 * written before the launch or the Storage that reads it.
 */
#include "framework/runtime/integration.h"

#include <thread>

#include "framework/core/crypt.h"
#include "platform/content/resources.h"
#include "platform/content/type_table.h"
#include "platform/system/settings.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::Integrations {
namespace {

using namespace Serialization;
using namespace Utilities::CryptUtils;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr TextCatalog kPackage = TextCatalog::StreamingAssets;
// Counted from 0, item 1 names an unregistered type and item 2 is an empty entry, so 0, 3 and 4
// are kept. Shop gives no "active" and counts as inactive.
constexpr char kList[] = R"({items:{{type:Ads, active:1, zone:a}, {type:Gone}, :, {type:Shop, zone:b},
                                    {type:Ads, active:0, zone:c}}})";

std::vector<std::string> started;
std::vector<std::string> warnings;

struct Ads : Integration {
  static void Describe(Type<Ads>& type) { type.Base<Integration>(); }

  std::string GetName() const override { return zone; }
  void Initialize() override { started.push_back(zone + (active ? " on" : " off")); }
  void Deserialize(const Reader& reader) override {
    // The base call fills in active. Without it zone a would be reported as "off".
    Integration::Deserialize(reader);
    reader.Read("zone", zone);
  }

  std::string zone;
};

struct Shop : Ads {
  static void Describe(Type<Shop>& type) { type.Base<Ads>(); }
};

class IntegrationTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    types.Add<Ads>().Mark(SerializeAs(TypeOf<Ads>(), "Ads")).Add<Shop>().Mark(SerializeAs(TypeOf<Shop>(), "Shop"));
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    log::AddListener([](const log::Message& message) {
      if (message.level == log::Level::Warning) warnings.push_back(message.text);
    });
  }

  static const std::string& keyName() { return settings::Get("dataKeyName"); }
};

TEST_F(IntegrationTest, TheLaunchStartsEveryReadableRecordInOrder) {
  WriteContent("Data/Integrations.ks", Encrypt(kList, keyName()));
  Launch();
  // Inactive records are initialized as well; the flag does not keep them from starting.
  EXPECT_THAT(started, ElementsAre("a on", "b off", "c off"));
  EXPECT_THAT(Integration::storage().Items<Shop>(), SizeIs(1));
  EXPECT_THAT(warnings, ElementsAre(testing::StartsWith("Data/Integrations.ks leaves out its items 1, 2 ")));
}

TEST_F(IntegrationTest, TheBakedListHoldsWhatItsSourceSays) {
  const Reader source(resources::Read("Data/Integrations.txt"));
  const Reader baked(Decrypt(resources::Read("Data/Integrations.ks"), keyName()));
  // Stops the test here if decryption gave no list, since the next line dereferences the result.
  // Just the number of items is compared, not their content.
  ASSERT_TRUE(baked.Subreader("items"));
  EXPECT_EQ(baked.Subreader("items")->Count(), source.Subreader("items").value().Count());
}

TEST_F(IntegrationTest, AListThatCannotBeReadIsEmptyAndNoneCanBeWritten) {
  WriteContent("Data/plain", kList);
  WriteContent("Data/secret", Encrypt(kList, keyName()));
  // Load reads the text as it is. The constructor with true as third argument expects an encrypted
  // file and refuses the same text, while without it the encrypted file yields no list.
  EXPECT_THAT(Storage<>::Load("plain", kPackage).items(), SizeIs(3));
  EXPECT_THAT(Storage<>("plain", kPackage, true).items(), IsEmpty());
  EXPECT_THAT(Storage<>("secret", kPackage).items(), IsEmpty());
  EXPECT_THAT(Storage<>("missing", kPackage).items(), IsEmpty());
  EXPECT_THAT(Storage<>("plain", TextCatalog::EditorDefaultResources).items(), IsEmpty());
  Step();
  // Only a file that is there and refused is worth a line.
  EXPECT_THAT(warnings, ElementsAre(testing::StartsWith("Data/plain leaves out its items 1, 2 "),
                                    testing::StartsWith("Data/plain is left out: it cannot be decrypted"),
                                    testing::StartsWith("Data/secret is left out: it holds no list")));
  // Reading works in a running game, but writing the list back throws.
  EXPECT_THAT([] { Storage<>("plain", kPackage).Apply(); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("It works only in Editor mode")));
}

TEST_F(IntegrationTest, AListMadeOffTheMainThreadWaitsForItsFirstUse) {
  WriteContent("Data/plain", kList);
  Launch();
  const Storage<Integration> early("plain", kPackage);
  // Made on the main thread, the storage is filled by the time its constructor returns.
  EXPECT_NE(early.begin(), early.end());

  std::optional<Storage<Integration>> late;
  // Joined at once, so the checks below run after the constructor and do not race with it.
  std::thread([&] { late.emplace("plain", kPackage); }).join();
  // Has to come before items(): begin and end do not load anything, whereas items() on the main
  // thread does.
  EXPECT_EQ(late->begin(), late->end());
  EXPECT_THAT(late->items(), SizeIs(3));
}

}  // namespace
}  // namespace Ondrix::Integrations

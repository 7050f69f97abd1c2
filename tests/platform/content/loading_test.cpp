/*
 * Checks how YAML content becomes templates, live objects and scenes, and how text paths reach
 * into them. The fixture registers two component types and writes a sample template; tests add
 * their own files, load them and inspect the resulting objects. Doll carries a field of nearly
 * every kind the loader handles: numbers, enums, colours, references, lists, records, templates,
 * assets and actions. Failures are checked as ContentErrors that start with file and line, and
 * scene loads are followed frame by frame through Step.
 */
#include "platform/content/action_list.h"
#include "platform/content/resources.h"
#include "platform/content/scene_loader.h"
#include "platform/content/type_table.h"
#include "platform/content/value_path.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

enum class Mood { Calm, Angry };

struct Note : Asset {
  static AssetRef<Note> Load(const std::string& name) {
    // Read for its failure alone: a missing file has to throw here, and the text itself is not
    // kept.
    resources::Read("notes/" + name + ".txt");
    return std::make_shared<Note>();
  }
};

// A record and not a component: Doll holds one by value and one behind a pointer, so tests cover
// both ways of filling and copying it.
struct Grip {
  static void Describe(Type<Grip>& type) { type.Field("hand", &Grip::hand).Field("force", &Grip::force); }

  Ref<Transform> hand;
  int force = 0;
};

struct Doll : Component {
  // A Field can be set from YAML and is copied with the object. State is refused in YAML and
  // starts afresh in a copy, and an Action can be called from an action list. The members changes
  // and isAwake stay undescribed, as they are there for the tests to read.
  static void Describe(Type<Doll>& type) {
    type.Base<Component>()
        .Field("health", &Doll::health)
        .Field("mood", &Doll::mood)
        .Field("tint", &Doll::tint)
        .Field("target", &Doll::target)
        .Field("rival", &Doll::rival)
        .Field("limbs", &Doll::limbs)
        .Field("grip", &Doll::grip)
        .Field("spare", &Doll::spare)
        .Field("drop", &Doll::drop)
        .Field("note", &Doll::note)
        .Field("actions", &Doll::actions)
        .State("hits", &Doll::hits)
        .Action("Hit", &Doll::Hit);
  }

  // Throwing here makes the load fail, which tests use as an error that shows up only once the
  // fields are filled in.
  void OnLoaded() override {
    if (health < 0) throw ContentError("health is negative");
  }
  void Awake() override { isAwake = true; }
  void OnFieldChanged() override { ++changes; }
  void Hit(int count) { hits += count; }

  int health = 0;
  Mood mood = Mood::Calm;
  Color tint;
  Ref<SceneObject> target;
  Ref<Doll> rival;
  std::vector<Ref<Transform>> limbs;
  Grip grip;
  std::shared_ptr<Grip> spare;
  Template drop;
  AssetRef<Note> note;
  ActionList actions;
  int hits = 0;
  int changes = 0;
  bool isAwake = false;
};

struct Puppet : Doll {
  static void Describe(Type<Puppet>& type) { type.Base<Doll>().Field("strings", &Puppet::strings); }

  int strings = 0;
};

// The path must exist, as the result of Find is dereferenced unchecked. An empty path gives the
// root itself.
Ref<SceneObject> At(Ref<SceneObject> root, std::string_view path) { return root->transform().Find(path)->object(); }

Ref<Doll> DollAt(Ref<SceneObject> root, std::string_view path = "") { return At(root, path)->GetComponent<Doll>(); }

std::vector<std::string> Names(const std::vector<Ref<Transform>>& transforms) {
  std::vector<std::string> names;
  for (const Ref<Transform>& transform : transforms) names.push_back(transform->name());
  return names;
}

std::string Get(std::string_view path) {
  std::string text;
  // The text is taken inside the visit, so the value need not outlast the callback.
  VisitPath(path, Access::Read, [&](const Value& value) { text = value.Show().AsText(); });
  return text;
}

void Set(std::string_view path, const std::string& yaml) {
  VisitPath(path, Access::Write, [&](const Value& value) { value.Read(ParseYaml(yaml, "value")); });
}

class ContentLoading : public test::EngineTest {
 protected:
  void Configure(EngineOptions&, TypeTable& types) override { types.Add<Doll>().Add<Puppet>(); }

  void SetUp() override {
    // The base fixture comes first, so the engine is set up before content is written.
    EngineTest::SetUp();
    WriteContent("notes/hello.txt", "hello");
    // Shows the ways to write a reference: "/" is the root of the file, "./" and "../" start at
    // the object itself, and a bare name such as Head or Arm is found further down, here under
    // Body. Arm is inactive and its Doll disabled, so copies can be checked for keeping both.
    WriteContent("templates/Toys/Doll.yaml", R"(
tag: Toy
scale: 2
Doll:
  health: 3
  target: /
  rival: Head
  limbs: [Body/Arm, Hat]
  grip: {hand: Arm, force: 5}
  spare: {hand: ./Body}
  actions: [{target: Head, call: Doll.Hit, with: 2}, {target: Hat, call: SceneObject.SetActive, with: false}]
children:
  - name: Body
    children:
      - {name: Head, Doll: {target: ../Arm, rival: /}}
      - {name: Arm, active: false, Doll: {enabled: false}}
  - name: Hat
  - name: Tail
)");
  }
};

TEST_F(ContentLoading, ATemplateOverridesWhatItComesFrom) {
  WriteContent("templates/Toys/King.yaml", R"(
from: Toys/Doll
position: [1, 2, 3]
Puppet: {replaces: Doll, strings: 4, limbs: [Crown], grip: {force: 9}}
Doll 2: {health: 7}
children:
  - {name: Body/Head, Doll: {mood: Angry}}
  - {name: Body/Arm, Doll: ~}
  - {name: Body/Head/Crown}
  - {name: Tail, remove: true}
  - {name: Cape, before: Hat}
  - {name: Gem}
  - {name: Gem}
)");
  // King starts as a Doll and applies its own entries on top. Those with a known name or path
  // change that child, "~" takes a component away, and the rest are added, even two with the same
  // name.
  const Template king = Template::Load("Toys/King");

  EXPECT_EQ(king->name, "King");
  EXPECT_EQ(king->tag, "Toy");
  EXPECT_EQ(king->transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(king->transform().localScale(), Vector3(2));
  EXPECT_THAT(Names(king->transform().children()), ElementsAre("Body", "Cape", "Hat", "Gem", "Gem"));

  const auto dolls = king->GetComponents<Doll>();
  ASSERT_EQ(dolls.size(), 2u);
  EXPECT_EQ(dolls[0].As<Puppet>()->strings, 4);
  // The Puppet takes over the Doll's place and its values: health stays 3 and the grip keeps its
  // hand while force becomes 9. A list is replaced as a whole, so limbs holds just Crown.
  EXPECT_EQ(dolls[0]->health, 3);
  EXPECT_EQ(dolls[0]->grip.force, 9);
  EXPECT_EQ(dolls[0]->grip.hand->name(), "Arm");
  EXPECT_THAT(Names(dolls[0]->limbs), ElementsAre("Crown"));
  EXPECT_EQ(dolls[1]->health, 7);
  EXPECT_EQ(DollAt(king, "Body/Head")->mood, Mood::Angry);
  // Head's inherited "/" now leads to the Puppet that replaced the root's Doll.
  EXPECT_EQ(DollAt(king, "Body/Head")->rival, dolls[0]);
  EXPECT_FALSE(DollAt(king, "Body/Arm"));
  // Template objects are not woken; that happens to their copies.
  EXPECT_FALSE(dolls[0]->isAwake);
}

TEST_F(ContentLoading, APathStartsAtTheRootOfTheFileItWasWrittenIn) {
  const Ref<SceneObject> box = Spawn(R"(
children:
  - {from: Toys/Doll}
  - {name: Twin, from: Toys/Doll, Doll: {target: /, rival: Doll/Body/Head}}
)");

  EXPECT_EQ(DollAt(box, "Doll")->target, At(box, "Doll"));
  // The hand was written in Doll.yaml, so it stays inside Twin. The overriding target and rival
  // were written in the box, so "/" means the box and the rival is found in the sibling.
  EXPECT_EQ(DollAt(box, "Twin")->grip.hand->object().Path(), box->name + "/Twin/Body/Arm");
  EXPECT_EQ(DollAt(box, "Twin")->target, box);
  EXPECT_EQ(DollAt(box, "Twin")->rival, DollAt(box, "Doll/Body/Head"));
}

TEST_F(ContentLoading, TheReferencesOfACopyPointIntoTheCopy) {
  const Template original = Template::Load("Toys/Doll");
  const Ref<SceneObject> copy = Instantiate(original);
  const Ref<Doll> doll = DollAt(copy);

  EXPECT_TRUE(doll->isAwake);
  EXPECT_EQ(copy->transform().localScale(), Vector3(2));
  EXPECT_EQ(doll->target, copy);
  EXPECT_EQ(doll->rival, DollAt(copy, "Body/Head"));
  EXPECT_EQ(doll->limbs.at(1), copy->transform().Find("Hat"));
  EXPECT_EQ(doll->grip.hand, copy->transform().Find("Body/Arm"));
  EXPECT_EQ(doll->spare->hand, copy->transform().Find("Body"));
  // The record behind the pointer is copied too. Were it shared, redirecting it to the copy's Body
  // would change the template.
  EXPECT_EQ(DollAt(original)->spare->hand, original->transform().Find("Body"));
  EXPECT_FALSE(At(copy, "Body/Arm")->activeSelf());
  EXPECT_FALSE(DollAt(copy, "Body/Arm")->enabled());

  doll->actions();
  EXPECT_EQ(doll->rival->hits, 2);
  EXPECT_FALSE(At(copy, "Hat")->activeSelf());
  // The actions of the copy have to hit the copy's Head and leave the template's alone.
  EXPECT_EQ(DollAt(original, "Body/Head")->hits, 0);

  // One action has lost its target with Body; running the list again must not fail.
  DestroyNow(At(copy, "Body"));
  doll->actions();
}

TEST_F(ContentLoading, ACopyOfALiveObjectLeavesOutStateDoomedChildrenAndItself) {
  const Ref<SceneObject> toy = Instantiate(Template::Load("Toys/Doll"));
  const Ref<SceneObject> outsider = SceneObject::Create("Outsider");
  DollAt(toy)->target = outsider;
  DollAt(toy)->hits = 4;
  // Destroy takes effect later, so Tail is still a child when the copy is made and has to be left
  // out on purpose.
  Destroy(At(toy, "Tail"));

  // The copy is placed under the object being copied, so the copying must not run into its own
  // result.
  const Ref<SceneObject> copy = Instantiate(toy, toy->transform());

  EXPECT_EQ(copy->transform().parent(), &toy->transform());
  EXPECT_THAT(Names(copy->transform().children()), ElementsAre("Body", "Hat"));
  // A reference that leaves the copied object keeps its target, while hits starts again at 0.
  EXPECT_EQ(DollAt(copy)->target, outsider);
  EXPECT_EQ(DollAt(copy)->hits, 0);
}

TEST_F(ContentLoading, ACopyOfADoomedObjectLeavesOutOnlyWhatWasDestroyedByItself) {
  const Ref<SceneObject> toy = Instantiate(Template::Load("Toys/Doll"));
  Destroy(DollAt(toy));
  Destroy(At(toy, "Tail"));
  // This dooms the remaining children along with the toy. The copy has to tell them from Tail and
  // the Doll, which were destroyed on their own account.
  Destroy(toy);

  const Ref<SceneObject> copy = Instantiate(toy);

  EXPECT_FALSE(copy->GetComponent<Doll>());
  EXPECT_THAT(Names(copy->transform().children()), ElementsAre("Body", "Hat"));
}

TEST_F(ContentLoading, TemplatesMayNameEachOtherAndFailTogether) {
  WriteContent("templates/Egg.yaml", "Doll: {drop: Hen}");
  // Hen's load pulls in Egg, which points back at Hen, before the negative health is refused. Egg
  // must not be kept either, or the second try would find one that refers to the failed Hen.
  WriteContent("templates/Hen.yaml", "Doll: {drop: Egg, health: -1}");
  EXPECT_THROW(Template::Load("Hen"), ContentError);

  WriteContent("templates/Hen.yaml", "Doll: {drop: Egg}");
  const Template hen = Template::Load("Hen");
  EXPECT_EQ(DollAt(DollAt(hen)->drop)->drop, hen);
}

TEST_F(ContentLoading, AnErrorNamesItsPlaceAndARemedy) {
  // Rows give the file, the line blamed and a part of the message. An unquoted #ff0000 is a YAML
  // comment, hence the advice about quotes, and 3000000000 exceeds the 32-bit limit of 2147483647.
  // With two Toys/Doll children, Head fits twice, so the reference is refused as ambiguous.
  const struct {
    std::string yaml;
    int line;
    std::string message;
  } cases[] = {
      {"tag: a\nscale: [1, 2}", 2, "flow"},
      {"tag: a\nscale: 1\ntag: b", 3, "already given in line 1"},
      {"tag: a\npostion: 1", 2, "did you mean 'position'?"},
      {"tag: a\nscale: [1, 2]", 2, "expected 3 numbers"},
      {"tag: a\nDol:\n  health: 1", 2, "did you mean 'Doll'?"},
      {"tag: a\nDoll:", 2, "write 'Doll: {}'"},
      {"Doll:\n  helth: 1", 2, "did you mean 'health'?"},
      {"Doll:\n  hits: 1", 2, "run-time state"},
      {"Doll:\n  health: 1.5", 2, "whole number"},
      {"Doll:\n  health: 3000000000", 2, "32 bits"},
      {"Doll:\n  mood: Sleepy", 2, "Calm, Angry"},
      {"Doll:\n  tint: #ff0000", 2, "quotes"},
      {"Doll:\n  note: helo", 2, "did you mean 'hello'?"},
      {"Doll:\n  drop: Toys/Dol", 2, "did you mean 'Toys/Doll'?"},
      {"Doll:\n  target: ..", 2, "above the root"},
      {"from: Toys/Doll\nDoll:\n  limbs:\n    - Hat\n    - Tial", 5, "did you mean 'Tail'?"},
      {"from: Toys/Doll\nDoll: {rival: Hat}", 2, "has no"},
      {"Doll:\n  target: Head\nchildren: [{from: Toys/Doll}, {from: Toys/Doll}]", 2, "could be"},
      {"Doll:\n  actions: [{target: ., call: Doll.Hot}]", 2, "did you mean 'Hit'?"},
      {"Doll:\n  actions: [{target: ., call: Doll.Hit}]", 2, "whole number"},
      {"Doll:\n  actions: [{target: ., call: Puppet.Hit}]", 2, "has no Puppet"},
      {"from: Toys/Doll\nDoll: {health: -1}", 2, "health is negative"},
      {"from: Toys/Doll\nPuppet: {replaces: Dull}", 2, "did you mean 'Doll'?"},
      {"from: Toys/Doll\nchildren:\n  - {name: Bodi/Head}", 3, "did you mean 'Body'?"},
      {"from: Toys/Doll\nchildren:\n  - {name: Hut, remove: true}", 3, "did you mean 'Hat'?"},
      {"children:\n  - {tag: a}", 2, "needs a 'name'"},
      {"children:\n  - from: Bad", 2, "contain each other"},
      {"children:\n  - include: Menu", 2, "only scenes"},
  };
  for (const auto& [yaml, line, message] : cases) {
    // Written anew for each row, so a failed Bad must not be remembered from the row before.
    WriteContent("templates/Bad.yaml", yaml);
    const std::string place = "templates/Bad.yaml:" + std::to_string(line) + ": ";
    EXPECT_THAT([] { Template::Load("Bad"); },
                ThrowsMessage<ContentError>(AllOf(StartsWith(place), HasSubstr(message))))
        << yaml;
  }
}

TEST_F(ContentLoading, ReferencesCrossTheFilesOfAScene) {
  WriteContent("scenes/Room.yaml", R"(
objects:
  - {name: Shelf, Doll: {rival: Twin}, children: [include: Room/Twin]}
  - {name: Floor}
)");
  WriteContent("scenes/Room/Twin.yaml", "from: Toys/Doll\nDoll: {target: Floor}");
  // Shelf refers to a child from another file, and that file refers to Floor, which comes later in
  // the first one. References can therefore be resolved only when the objects of both files exist.
  scenes::LoadNow("Room");

  const Ref<Doll> twin = DollAt(scene::Find("Shelf"))->rival;
  EXPECT_EQ(twin->object().Path(), "Shelf/Twin");
  EXPECT_EQ(twin->target, scene::Find("Floor"));
  // Twin's rival is Head, whose "/" leads back to Twin and not to the scene.
  EXPECT_EQ(twin->rival->rival, twin);
  EXPECT_TRUE(twin->isAwake);
  // A file that serves as part of a scene is not listed as a scene itself.
  EXPECT_THAT(scenes::List(), AllOf(testing::Contains("Room"), testing::Not(testing::Contains("Room/Twin"))));
}

TEST_F(ContentLoading, ALoadReplacesAllButTheKeptObjectsInTheNextFrame) {
  WriteContent("scenes/First.yaml", "objects: [name: Keeper, name: Guest]");
  WriteContent("scenes/Second.yaml", "objects: [name: Host]");
  engine->LoadFirstScene("First");
  const Ref<SceneObject> keeper = scene::Find("Keeper");
  scene::KeepAcrossLoads(*keeper);
  std::vector<std::string> loaded;
  scenes::onLoaded.Add(keeper.get(), [&](const std::string& name) { loaded.push_back(name); });

  // The later request wins at once: the first operation is done without having loaded anything.
  // The scene itself is exchanged in the next frame, so First is still active here.
  const auto overtaken = scenes::LoadAsync("First");
  scenes::Load("Second");
  EXPECT_TRUE(overtaken->isDone);
  EXPECT_EQ(scenes::activeName(), "First");
  Step();
  EXPECT_THAT(Names(scene::roots()), ElementsAre("Keeper", "Host"));
  // Leaves time for the overtaken load to turn up late; the list shows that it does not.
  Step(20);
  EXPECT_THAT(loaded, ElementsAre("Second"));
}

TEST_F(ContentLoading, AnAsyncLoadShowsProgressWhileTheOldSceneRuns) {
  WriteContent("scenes/Next.yaml", "objects: [{name: Host, Doll: {drop: Toys/Doll}}]");
  const Ref<SceneObject> old = SceneObject::Create("Old");

  const auto operation = scenes::LoadAsync("Next");
  // The load is spread over ten frames. Progress has to grow in every one, and the old scene lives
  // until the last.
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_TRUE(old && !operation->isDone);
    const float before = operation->progress;
    Step();
    EXPECT_GT(operation->progress, before);
  }

  EXPECT_TRUE(operation->isDone);
  EXPECT_EQ(operation->progress, 1);
  EXPECT_EQ(operation->error, "");
  EXPECT_THAT(Names(scene::roots()), ElementsAre("Host"));
}

TEST_F(ContentLoading, AFailedLoadLeavesTheOldSceneAndNothingElse) {
  WriteContent("scenes/Broken.yaml", "objects:\n  - {name: Fine}\n  - {name: Host, Doll: {target: Nobody}}");
  SceneObject::Create("Old");

  const auto operation = scenes::LoadAsync("Broken");
  // Fine, the object before the faulty one, must not be left among the roots when the load fails.
  ASSERT_TRUE(StepUntil([&] { return operation->isDone; }));

  ExpectLoggedErrors(1);
  EXPECT_THAT(operation->error, StartsWith("scenes/Broken.yaml:3: "));
  EXPECT_THAT(Names(scene::roots()), ElementsAre("Old"));
}

TEST_F(ContentLoading, AValuePathReadsAndWritesThroughReferencesRecordsAndLists) {
  // This inactive Doll is found as long as it is alone. Once the active toy exists, the same path
  // has to prefer that one.
  Spawn("active: false\nDoll: {health: 99}");
  EXPECT_EQ(Get("Doll.health"), "99");
  const Ref<SceneObject> toy = Spawn("from: Toys/Doll\nPuppet: {replaces: Doll}");

  // Doll also finds a Puppet, as the derived type counts as its base.
  EXPECT_EQ(Get("Doll.health"), "3");
  EXPECT_EQ(Get("Doll.rival.target"), "Arm");
  EXPECT_EQ(Get("Puppet.grip.force"), "5");
  EXPECT_EQ(ObjectAtPath("Doll.limbs.1"), At(toy, "Hat"));
  EXPECT_EQ(ObjectAtPath("Puppet"), toy);
  // A grip is a record inside a component, so the path names no object.
  EXPECT_FALSE(ObjectAtPath("Doll.grip"));

  Set("Doll.rival.mood", "Angry");
  // Writes one number inside a vector and must keep the other two. Indices count from 0, so
  // limbs.1 is the second entry, Hat.
  Set("Doll.limbs.1.localPosition.y", "4");
  Set("Doll.tint.a", "0.5");
  EXPECT_EQ(DollAt(toy, "Body/Head")->mood, Mood::Angry);
  // The component that holds the field is told of the change, here the rival and not the Doll the
  // path started from.
  EXPECT_EQ(DollAt(toy, "Body/Head")->changes, 1);
  EXPECT_EQ(At(toy, "Hat")->transform().localPosition(), Vector3(0, 4, 0));
  EXPECT_EQ(DollAt(toy)->tint, kWhite.WithAlpha(0.5f));

  // In turn: no path, an unknown type, nothing after the dot, an index past the two limbs, a step
  // into a number, and a step through a reference that is not set.
  for (const char* path : {"", "Dol.health", "Doll.", "Doll.limbs.2", "Doll.health.x", "Doll.rival.grip.hand.parent"}) {
    EXPECT_THROW(Get(path), ContentError) << path;
  }
  // This value can be read but not written.
  EXPECT_THROW(Set("Doll.target.activeInHierarchy", "false"), ContentError);
}

TEST_F(ContentLoading, KeptDocumentsAreParsedOnceUntilTheOutermostKeeperEnds) {
  const auto value = [] { return LoadYaml("notes/count.yaml")["count"].AsText(); };
  WriteContent("notes/count.yaml", "count: 1");
  {
    const KeptDocuments outer;
    EXPECT_EQ(value(), "1");
    WriteContent("notes/count.yaml", "count: 2");
    {
      const KeptDocuments inner;
    }
    // The end of the inner keeper must not drop the documents, so the changed file is still not
    // read.
    EXPECT_EQ(value(), "1");
  }
  EXPECT_EQ(value(), "2");
}

TEST_F(ContentLoading, APathCannotLeaveThePackage) {
  const std::string secret = test::WriteFile("secret.txt", "secret");

  EXPECT_EQ(resources::TryRead("notes/hello.txt"), "hello");
  // The full path of an existing file, and below a path that climbs out with "..": both must find
  // nothing.
  EXPECT_FALSE(resources::TryRead(secret));
  EXPECT_FALSE(resources::TryRead("notes/../../secret.txt"));
  EXPECT_THAT(resources::List("..", ".txt"), testing::IsEmpty());
}

using ShippedFiles = test::EngineTest;

TEST_F(ShippedFiles, AllParseAndTheTemplatesOfPlatformTypesLoad) {
  const std::vector<std::string> files = resources::List(".", ".yaml");
  ASSERT_THAT(files, testing::Contains("settings"));
  for (const std::string& file : files) EXPECT_NO_THROW(LoadYaml(file + ".yaml"));

  for (const std::string& name : resources::List("templates", ".yaml")) {
    // This engine knows the platform's types alone, so a template that uses others may fail, but
    // for no reason except an unknown type.
    try {
      Template::Load(name);
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr("unknown type")) << "only the higher layers' types may be missing";
    }
  }
}

}  // namespace
}  // namespace platform

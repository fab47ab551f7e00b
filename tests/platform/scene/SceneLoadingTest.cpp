/*
 * Loads scenes and templates from JSON through a test engine and checks the resulting objects, the
 * active scene and the log. The tests write files first, then load, either at once with LoadNow or
 * by a request through SceneManager that takes effect as Step runs frames. Failure tests take a
 * log mark beforehand and count the lines since it, so an extra or a missing message fails them as
 * surely as a wrong text. Probe is the component under observation: its fields show what was read
 * from the file, and its static journal shows which lifecycle calls ran and in what order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/ResourceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::SceneManager;
using platform::SceneObject;
using testing_support::Probe;

namespace {

// gtest builds a new fixture for each test, so every test gets its own engine and its own pair of
// scene files. The Probe journal is reached through a static call and outlives the fixture, which
// is why SetUp empties it.
class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    Probe::Journal().clear();
    engine->Assets().AddSprite("ui_star", 200, 100);
    // The scene packs one case of each field kind into object A. The position has two numbers, so
    // z has to come from a default; "b" is referenced before the child carrying that id appears in
    // the file; the null in "targets" must keep its slot; and the second "onPoke" binding leaves
    // out its target on purpose.
    engine.WriteScene("First", R"({ "name": "First", "objects": [
      // comments are allowed
      { "id": "keeper", "name": "Keeper", "tag": "Player",
        "components": [ {"type": "Probe", "label": "keeper"} ] },
      { "id": "a", "name": "A", "position": [1, 2], "scale": [2, 2, 1], "rotation": [0, 0, 90],
        "components": [ {"type": "Probe", "label": "a", "count": 3, "speed": 1.5, "flag": true,
                         "offset": [1, 2, 3], "target": {"ref": "b"}, "targets": [{"ref": "b"}, null],
                         "buddy": {"ref": "b"}, "picture": "ui_star",
                         "onPoke": [ {"target": {"ref": "b"}, "component": "Probe", "op": "Add", "arg": 5},
                                     {"component": "Probe", "op": "SetLabel", "arg": "poked"} ] } ],
        "children": [ { "id": "b", "name": "B", "components": [ {"type": "Probe", "label": "b"} ] } ] }
    ]})");
    // Second has no "name" key, yet the tests expect the active scene to be called "Second", so
    // the reported name cannot come from the body. It is written after First, and the tests count
    // on build index 0 for First and 1 for Second; keep this order when adding scenes.
    engine.WriteScene("Second",
                      R"({ "objects": [ { "name": "S", "components": [ {"type": "Probe", "label": "s"} ] } ]})");
  }
  testing_support::TestEngine engine;
};

TEST_F(SceneLoadingTest, SceneFileSetsTransformsFieldsReferencesAndBindings) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  SceneObject a = SceneObject::Find("A");
  SceneObject b = SceneObject::Find("B");
  auto* pa = a.GetComponent<Probe>();
  EXPECT_EQ(a.GetTransform().LocalPosition(), (platform::Vec3{1, 2, 0}));
  EXPECT_EQ(a.GetTransform().LocalScale(), (platform::Vec3{2, 2, 1}));
  EXPECT_EQ(pa->count, 3);
  EXPECT_FLOAT_EQ(pa->speed, 1.5f);
  EXPECT_TRUE(pa->flag);
  EXPECT_EQ(pa->offset, (platform::Vec3{1, 2, 3}));
  EXPECT_EQ(pa->target, b);
  // Asserted rather than expected, because the next lines index the list: with fewer than two
  // entries they would read past its end. The size of 2 also shows that the null entry was kept as
  // an empty reference and not dropped.
  ASSERT_EQ(pa->targets.size(), 2u);
  EXPECT_EQ(pa->targets[0], b);
  EXPECT_FALSE(pa->targets[1]);
  EXPECT_EQ(pa->buddy.Get(), b.GetComponent<Probe>());
  EXPECT_EQ(pa->picture.Name(), "ui_star");
  // The sprite was registered 200 wide. The same picture must give 1.0 in world units and 100 in
  // layout units, so a change to either scale shows up here.
  EXPECT_FLOAT_EQ(pa->picture.WorldSize().x, 1.0f);
  EXPECT_FLOAT_EQ(pa->picture.LayoutSize().x, 100.0f);

  // Fires both bindings in "onPoke". The first runs Add with 5 on b, whose count is not set in the
  // file, so 5 is reached from a start of 0; the second changes the label of a itself.
  pa->Poke();
  EXPECT_EQ(b.GetComponent<Probe>()->count, 5);
  EXPECT_EQ(pa->label, "poked");  // a binding without a target calls its own object

  auto active = SceneManager::GetActiveScene();
  EXPECT_EQ(active.name, "First");
  EXPECT_EQ(active.buildIndex, 0);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SceneLoadingTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  SceneObject keeper = SceneObject::Find("Keeper");
  SceneObject::DontDestroyOnLoad(keeper);
  // Second has no Keeper, and the file gives no count for it, so finding 42 after the load proves
  // that the same component lived on with its runtime state.
  keeper.GetComponent<Probe>()->count = 42;
  SceneObject a = SceneObject::Find("A");
  engine->Step();

  // This is a request only: until the next Step the old scene stays active and its objects stay
  // alive, so code that runs later in the same frame can still use them.
  SceneManager::LoadScene("Second");
  EXPECT_TRUE(a.Exists());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
  engine->Step();
  EXPECT_FALSE(a.Exists());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  ASSERT_TRUE(keeper.Exists());
  EXPECT_EQ(keeper.GetComponent<Probe>()->count, 42);
  EXPECT_EQ(SceneObject::FindWithTag("Player"), keeper);
  EXPECT_TRUE(SceneObject::Find("S"));
}

TEST_F(SceneLoadingTest, LoadByIndexAndAdditive) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  // The index 1 picks Second from the build list. Additive loading keeps the objects of First and
  // leaves it the active scene, so the count goes to 2 while the active name does not change.
  SceneManager::LoadScene(1, platform::LoadSceneMode::Additive);
  engine->Step();
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_TRUE(SceneObject::Find("A"));
  EXPECT_TRUE(SceneObject::Find("S"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
}

TEST_F(SceneLoadingTest, AsyncLoadReportsProgressAndFinishesOverAtLeastOneFrame) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  // The load is spread over two frames here: the first Step moves progress above 0 but leaves
  // First active, and the second swaps the scene and sets isDone and progress 1 together. Callers
  // may therefore poll the operation but must not expect the new scene after one frame.
  auto op = SceneManager::LoadSceneAsync("Second");
  EXPECT_FALSE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 0);
  engine->Step();
  EXPECT_FALSE(op->isDone);
  EXPECT_GT(op->progress, 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
  engine->Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
}

// A preparation reads ahead and changes nothing else; the load it precedes, either way,
// builds the scene as without it, and a scene that cannot be read is reported by its load.
TEST_F(SceneLoadingTest, APreparedSceneLoadsAsWithoutPreparationAndOnlyItsLoadReportsAFault) {
  engine.WriteScene("Broken", R"({ "objects": [ { "name": )");
  // Runs the same checks for the queued and the asynchronous load. LoadNow brings First back at
  // the top of each pass, since the previous pass ends with Second active.
  for (bool async : {false, true}) {
    ASSERT_TRUE(engine->Scenes().LoadNow("First"));
    std::size_t mark = platform::Log::Mark();
    // Four preparations cover a good scene, an unlisted name, malformed JSON and a repeat of the
    // first. None may log or switch the scene, even after a frame has passed.
    SceneManager::PrepareScene("Second");
    SceneManager::PrepareScene("Nowhere");
    SceneManager::PrepareScene("Broken");
    SceneManager::PrepareScene("Second");
    engine->Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First") << "async " << async;
    EXPECT_TRUE(platform::Log::LinesSince(mark).empty()) << "async " << async;
    auto op = async ? SceneManager::LoadSceneAsync("Second") : nullptr;
    if (!async) SceneManager::LoadScene("Second");
    // The limit of 3 frames turns a load that never finishes into a failed check below instead of
    // an endless loop. In the queued pass op is null, so the loop is skipped and the single Step
    // after it does the work.
    for (int i = 0; i < 3 && op && !op->isDone; ++i) engine->Step();
    if (!async) engine->Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second") << "async " << async;
    EXPECT_TRUE(SceneObject::Find("S")) << "async " << async;

    mark = platform::Log::Mark();
    // Preparing and then loading the broken file must give one line in total, not one for each
    // call, and the failed load leaves Second active.
    SceneManager::PrepareScene("Broken");
    SceneManager::LoadScene("Broken");
    engine->Step();
    const auto lines = platform::Log::LinesSince(mark);
    ASSERT_EQ(lines.size(), 1u) << "async " << async;
    EXPECT_NE(lines[0].find("Scene 'Broken' not loaded"), std::string::npos) << lines[0];
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
  }
}

TEST_F(SceneLoadingTest, UnknownSceneNameLogsOneLineAndStays) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  std::size_t mark = platform::Log::Mark();
  SceneManager::LoadScene("Nowhere");
  // Both ways of asking log their own line, hence two lines for two requests. The operation is
  // still returned for an unknown name, already carrying an error, so callers can read isDone and
  // error without a null check.
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  engine->Step();
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "LoadScene: scene 'Nowhere' is not in the build list");
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(op->error.empty());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
}

TEST_F(SceneLoadingTest, ListedSceneWithoutFileIsRefusedAtTheRequestWithOneLine) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  auto list = engine->Scenes().BuildList();
  // Adds a name to a copy of the build list and hands the copy back, without writing a scene file.
  // This separates "listed but no file" from the unlisted name of the previous test, which has a
  // different message.
  list.push_back("Later");
  engine->Scenes().SetBuildList(list);
  std::size_t mark = platform::Log::Mark();
  EXPECT_FALSE(engine->Scenes().Load("Later", platform::LoadSceneMode::Single));
  auto op = SceneManager::LoadSceneAsync("Later");
  // Checked before any Step: the refusal comes with the request itself, so the operation is
  // finished at once and no frame is needed to learn of it.
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(op->error.empty());
  engine->Step();
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "LoadScene: scene 'Later' is in the build list but has no scene file yet");
  EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
  EXPECT_TRUE(SceneObject::Find("Keeper"));
}

// One faulty scene file and the text its error must contain. The "what" text is printed when the
// number of log lines is wrong, to tell which row failed.
struct BadCase {
  const char* what;
  const char* body;
  const char* expected;  // part of the one error line
};

class BadSceneTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSceneTest, FaultyFileIsReportedWithFileObjectAndFieldAndTheCurrentSceneStays) {
  testing_support::TestEngine engine;
  testing_support::RegisterProbe();
  engine.WriteScene("Good", R"({ "objects": [ { "name": "Alive" } ] })");
  engine.WriteScene("Bad", GetParam().body);
  // A good scene has to be running first, otherwise there would be nothing to show that a failed
  // load leaves the current objects and the active scene untouched.
  ASSERT_TRUE(engine->Scenes().LoadNow("Good"));
  SceneObject alive = SceneObject::Find("Alive");
  std::size_t mark = platform::Log::Mark();
  platform::SceneManager::LoadScene("Bad");
  engine->Step();
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 1u) << GetParam().what;
  EXPECT_NE(lines[0].find("Scene 'Bad' not loaded"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("Bad.json"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(GetParam().expected), std::string::npos) << lines[0];
  EXPECT_TRUE(alive.Exists());
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Good");
  // No component of the faulty scene may have been woken. Testing empty() first matters, because
  // back() on an empty vector is undefined; the || stops before reaching it.
  EXPECT_TRUE(Probe::Journal().empty() || Probe::Journal().back().find("Awake") == std::string::npos);
}

// The number rows fail at different stages. 1e400 exceeds a double, so the parser already rejects
// the file. 1e300 fits a double but not a float, whose limit is about 3.4e38, so the field check
// reports it. 3000000000 is a whole number above 2147483647, and 1e20 is written as a real number;
// both get the integer range message. Nested objects are named by path, as in 'P/Q', with '?'
// standing in where the name itself is unusable.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadSceneTest,
    ::testing::Values(
        BadCase{"malformed", R"({ "objects": [ { "name": "X" )", "not valid JSON"},
        BadCase{"no objects", R"({ "things": [] })", "expected an object with \"objects\""},
        BadCase{
            "unknown type",
            R"({ "objects": [ { "name": "P", "children": [ { "name": "Q", "components": [ {"type": "Nope"} ] } ] } ] })",
            "object 'P/Q': unknown component type 'Nope'"},
        BadCase{"unknown field",
                R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "colour": 1} ] } ] })",
                "object 'P': component 'Probe' has no field 'colour'"},
        BadCase{"wrong type",
                R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "count": "three"} ] } ] })",
                "component 'Probe' field 'count': expected an integer, found a string"},
        BadCase{
            "dangling reference",
            R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "target": {"ref": "ghost"}} ] } ] })",
            "field 'target': dangling reference 'ghost'"},
        BadCase{"missing sprite",
                R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "picture": "no_such_art"} ] } ] })",
                "field 'picture': missing sprite 'no_such_art'"},
        BadCase{
            "bad binding",
            R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "onPoke": [ {"component": "Probe", "op": "Fly"} ]} ] } ] })",
            "Probe has no operation 'Fly'"},
        BadCase{
            "binding argument of the wrong type",
            R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "onPoke": [ {"component": "Probe", "op": "Add", "arg": "three"} ]} ] } ] })",
            "Probe.Add takes int, not"},
        BadCase{"unknown object key", R"({ "objects": [ { "name": "P", "colour": "red" } ] })",
                "object 'P': unknown key 'colour'"},
        BadCase{"duplicate id", R"({ "objects": [ { "id": "x", "name": "P" }, { "id": "x", "name": "Q" } ] })",
                "duplicate id 'x'"},
        BadCase{"missing template", R"({ "objects": [ { "prefab": "ui/Nothing", "name": "P" } ] })",
                "no template 'ui/Nothing'"},
        BadCase{"name not a string", R"({ "objects": [ { "name": "P", "children": [ { "name": 5 } ] } ] })",
                "object 'P/?': \"name\" must be a string"},
        BadCase{"component not an object", R"({ "objects": [ { "name": "P", "components": [5] } ] })",
                "object 'P': every component needs a \"type\""},
        BadCase{"number too large to hold", R"({ "objects": [ { "name": "P", "position": [1e400, 0] } ] })",
                "not valid JSON"},
        BadCase{"reference by a number that is not one",
                R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "target": {"ref": "#abc"}} ] } ] })",
                "object 'P': component 'Probe' field 'target': bad object reference '#abc'"},
        BadCase{
            "reference by a number too long",
            R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "target": {"ref": "#99999999999999999999999"}} ] } ] })",
            "field 'target': bad object reference '#99999999999999999999999'"},
        BadCase{"integer beyond the field",
                R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "count": 1e20} ] } ] })",
                "field 'count': expected an integer -2147483648..2147483647, found 1e+20"},
        BadCase{"whole number beyond the field",
                R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "count": 3000000000} ] } ] })",
                "field 'count': expected an integer -2147483648..2147483647, found 3000000000"},
        BadCase{"float beyond the field",
                R"({ "objects": [ { "name": "P", "components": [ {"type": "Probe", "speed": 1e300} ] } ] })",
                "field 'speed': expected a number within range, found 1e+300"}));

// Nesting: a scene this deep is a runaway file; it fails with a scene error, not a crash.
TEST(SceneDepthTest, ObjectsNestedTooDeeplyAreRefused) {
  testing_support::TestEngine engine;
  std::string deep = "{ \"name\": \"L\" }";
  // Wraps the text from the inside out, so 10000 rounds around the first object give 10001 levels,
  // far beyond the 256 named in the expected message.
  for (int i = 0; i < 10000; ++i) deep = "{ \"name\": \"L\", \"children\": [ " + deep + " ] }";
  engine.WriteScene("Deep", "{ \"objects\": [ " + deep + " ] }");
  std::size_t mark = platform::Log::Mark();
  EXPECT_FALSE(engine->Scenes().LoadNow("Deep"));
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("objects nested deeper than 256 levels"), std::string::npos) << lines[0].substr(0, 200);
}

// Like BadCase, but with a list of template path and body pairs, since a cycle between templates
// needs more than one file.
struct TemplateCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> templates;
  const char* scene;
  const char* expected;
};

class BadTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(BadTemplateTest, IsASceneErrorNamingTheTemplate) {
  testing_support::TestEngine engine;
  testing_support::RegisterProbe();
  // All templates are written before the load, because they may refer to each other and are looked
  // up while the scene is being built.
  for (const auto& [path, body] : GetParam().templates) engine.WritePrefab(path, body);
  engine.WriteScene("T", GetParam().scene);
  std::size_t mark = platform::Log::Mark();
  EXPECT_FALSE(engine->Scenes().LoadNow("T"));
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 1u) << GetParam().what;
  EXPECT_NE(lines[0].find(GetParam().expected), std::string::npos) << lines[0];
}

// For a cycle the message lists the chain up to the first repeated template, so ui/A including
// ui/B including ui/A reads "ui/A -> ui/B -> ui/A". In the last row the template is sound and the
// fault lies in the scene's own component list; that object gives no name, hence '?'.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadTemplateTest,
    ::testing::Values(TemplateCase{"root id not a string",
                                   {{"ui/A", R"({ "id": 5, "name": "A" })"}},
                                   R"({ "objects": [ { "prefab": "ui/A" } ] })",
                                   "template 'ui/A': \"id\" must be a string"},
                      TemplateCase{"includes itself",
                                   {{"ui/A", R"({ "name": "A", "children": [ { "prefab": "ui/A" } ] })"}},
                                   R"({ "objects": [ { "prefab": "ui/A" } ] })",
                                   "templates include each other: ui/A -> ui/A"},
                      TemplateCase{"two include each other",
                                   {{"ui/A", R"({ "name": "A", "children": [ { "prefab": "ui/B" } ] })"},
                                    {"ui/B", R"({ "name": "B", "children": [ { "prefab": "ui/A" } ] })"}},
                                   R"({ "objects": [ { "prefab": "ui/A" } ] })",
                                   "templates include each other: ui/A -> ui/B -> ui/A"},
                      TemplateCase{"component list of numbers",
                                   {{"ui/A", R"({ "name": "A", "components": [ {"type": "Probe"} ] })"}},
                                   R"({ "objects": [ { "prefab": "ui/A", "components": [7] } ] })",
                                   "object '?'"}));

TEST(SceneCheckTest, AnAnimationEventThatNoComponentAnswersIsNamedAtLoadAndTheSceneStillLoads) {
  testing_support::TestEngine engine;
  testing_support::RegisterProbe();
  // Builds the same scene around a given event name. The explicit std::string is needed for the
  // joining, as + does not work between a literal and a plain character pointer.
  auto scene = [](const char* op) {
    return std::string(R"({ "objects": [ { "name": "Lamp", "components": [ {"type": "Probe"},
      {"type": "Animator", "states": [ { "name": "Glow", "clip": "glow" } ],
       "clips": [ { "name": "glow", "length": 1, "events": [ { "time": 0.5, "op": ")") +
           op + R"(" } ] } ] } ] } ] })";
  };
  engine.WriteScene("Spelt", scene("Ping"));
  engine.WriteScene("Misspelt", scene("Pnig"));
  // One mark serves both loads: the well spelt scene must add nothing, so the single line found
  // later can come only from the misspelt one. No Step is run, so the event is checked at load and
  // not when the clip reaches 0.5.
  std::size_t mark = platform::Log::Mark();
  ASSERT_TRUE(engine->Scenes().LoadNow("Spelt"));
  EXPECT_TRUE(platform::Log::LinesSince(mark).empty());
  ASSERT_TRUE(engine->Scenes().LoadNow("Misspelt"));
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 1u);
  for (const char* part : {"Misspelt.json", "object 'Lamp'", "Animator state 'Glow'", "event 'Pnig'"})
    EXPECT_NE(lines[0].find(part), std::string::npos) << part << " in " << lines[0];
}

TEST_F(SceneLoadingTest, CloneCopiesComponentsFieldsAndChildrenAndRemapsInnerReferences) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  // Lets the originals get through their first frame before the journal is cleared, so that no
  // late Start of theirs mixes with the entries of the copy.
  engine->Step();
  SceneObject a = SceneObject::Find("A");
  SceneObject b = SceneObject::Find("B");
  SceneObject keeper = SceneObject::Find("Keeper");
  a.GetComponent<Probe>()->count = 9;
  // Points b at an object outside the subtree being cloned. References inside the subtree must
  // move to the copy, while this one must still lead to the original Keeper.
  b.GetComponent<Probe>()->target = keeper;
  Probe::Journal().clear();

  SceneObject copy = SceneObject::Instantiate(a);
  // Awake and OnEnable run inside Instantiate, parent before child, and both for one object before
  // the next. Start is absent here and comes with the following Step.
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, a);
  EXPECT_EQ(copy.Name(), "A");
  SceneObject copyB = copy.Child(0);
  auto* pc = copy.GetComponent<Probe>();
  EXPECT_EQ(pc->count, 9);
  EXPECT_EQ(pc->target, copyB);  // inside the copy: the copy's child
  EXPECT_EQ(pc->buddy.Get(), copyB.GetComponent<Probe>());
  EXPECT_EQ(copyB.GetComponent<Probe>()->target, keeper);  // outside: the same object
  EXPECT_EQ(pc->onPoke.bindings[0].target, copyB);
  EXPECT_NEAR(copy.GetTransform().Position().x, a.GetTransform().Position().x, 1e-5);
  engine->Step();
  EXPECT_EQ(Probe::Journal().back(), "b:Start");
}

TEST_F(SceneLoadingTest, TemplatesAreInstancedWithOverridesAndScopedIds) {
  // Ids in a template are local to each instance: "inner" must lead to the child of the same copy,
  // however many copies a scene holds.
  engine.WritePrefab("ui/Pair", R"({ "id": "root", "name": "Pair", "components": [
      {"type": "Probe", "label": "pair", "target": {"ref": "inner"}} ],
    "children": [ { "id": "inner", "name": "Inner" } ] })");
  // Left overrides only count, so its label and target must still come from the template: the
  // Probe entry is merged into the existing one by type. From outside, a part is reached through
  // the instance id, as in "p2/inner", and the root through the scene's id "p1", not the
  // template's "root".
  engine.WriteScene("Pairs", R"({ "objects": [
    { "id": "p1", "prefab": "ui/Pair", "name": "Left", "position": [-1, 0],
      "components": [ {"type": "Probe", "count": 7} ] },
    { "id": "p2", "prefab": "ui/Pair", "name": "Right" },
    { "name": "Pointer", "components": [ {"type": "Probe", "target": {"ref": "p2/inner"}, "buddy": {"ref": "p1"}} ] }
  ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Pairs"));
  SceneObject left = SceneObject::Find("Left");
  SceneObject right = SceneObject::Find("Right");
  EXPECT_EQ(left.GetComponent<Probe>()->count, 7);
  EXPECT_EQ(left.GetComponent<Probe>()->label, "pair");
  EXPECT_EQ(left.GetComponent<Probe>()->target, left.Child(0));
  EXPECT_EQ(right.GetComponent<Probe>()->target, right.Child(0));
  auto* pointer = SceneObject::Find("Pointer").GetComponent<Probe>();
  EXPECT_EQ(pointer->target, right.Child(0));
  EXPECT_EQ(pointer->buddy.Get(), left.GetComponent<Probe>());

  // Spawning a template from code, without a scene file around it, must resolve the inner
  // reference to the new child as well. A path with no template gives an empty result that tests
  // false.
  SceneObject spawned = SceneObject::Instantiate(engine->Resources().Load("ui/Pair"));
  ASSERT_TRUE(spawned);
  EXPECT_EQ(spawned.GetComponent<Probe>()->target, spawned.Child(0));
  EXPECT_FALSE(engine->Resources().Load("ui/Nothing"));
}

}  // namespace

// The scriptable bindings of the game's payload types, one table row per payload: each
// row names the five bound types, so a binding wired to the wrong event, variable or
// payload fails here.

#include "app/ads/RewardInstructionsGameEventListener.h"
#include "app/ads/RewardInstructionsReference.h"
#include "battle/constructor/GridSideGameEventListener.h"
#include "battle/constructor/GridSideReference.h"
#include "battle/level/LevelGameEventListener.h"
#include "battle/level/LevelReference.h"
#include "battle/level/LevelStageGameEventListener.h"
#include "battle/level/LevelStageReference.h"
#include "battle/tower/TowerPartGameEventListener.h"
#include "battle/tower/TowerPartReference.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace Ads = Rampart::App::Ads;
namespace Tower = Rampart::Battle::Tower;
namespace LevelFolder = Corvane::Rampart::Core;
namespace Build = Corvane::Rampart::Core::Constructor;

// `Make(n)` gives a payload that `Key` reads back as the text of `n`; the default
// payload reads as `DefaultKey`.
template <class E, class L, class O, class V, class R>
struct BindingRow {
    using Event = E;
    using Listener = L;
    using OrinEvent = O;
    using Variable = V;
    using Reference = R;
};

// Payload half of a row whose payload is a component reference. The number travels as the name of
// the object that owns the component: Make(2) creates an object named "2", and Key reads "2" back
// from it.
template <class C>
struct ComponentPayload {
    static Engine::Ref<C> Make(int n) {
        return Engine::SceneObject::Create(std::to_string(n)).AddComponent<C>();
    }
    static std::string Key(const Engine::Ref<C>& item) {
        // A default payload refers to no component, so the pointer is tested before its object is
        // asked for a name.
        C* component = item.Get();
        return component != nullptr ? component->GetSceneObject().Name() : "";
    }
    static inline const std::string DefaultKey;
};

// Takes its five types from BindingRow and Make, Key and DefaultKey from ComponentPayload, so the
// typed tests can reach all of them through the row alone.
struct TowerPartRow
    : BindingRow<Tower::TowerPartGameEvent, Tower::TowerPartGameEventListener, Tower::TowerPartOrinEvent,
                 Tower::TowerPartVariable, Tower::TowerPartReference>,
      ComponentPayload<Tower::TowerPart> {};

struct LevelRow
    : BindingRow<LevelFolder::LevelLoadedGameEvent, LevelFolder::LevelGameEventListener,
                 LevelFolder::LevelOrinEvent, LevelFolder::LevelVariable, LevelFolder::LevelReference>,
      ComponentPayload<LevelFolder::Level> {};

struct LevelStageRow : BindingRow<LevelFolder::LevelStageGameEvent, LevelFolder::LevelStageGameEventListener,
                                  LevelFolder::LevelStageOrinEvent, LevelFolder::LevelStageVariable,
                                  LevelFolder::LevelStageReference> {
    // The number is cast to the enum and back, so Key(Make(2)) is "2". A value-initialised enum is
    // zero, hence the default key "0".
    static LevelStage Make(int n) { return static_cast<LevelStage>(n); }
    static std::string Key(LevelStage stage) { return std::to_string(static_cast<int>(stage)); }
    static inline const std::string DefaultKey = "0";
};

struct GridSideRow : BindingRow<Build::GridSideGameEvent, Build::GridSideGameEventListener,
                                Build::GridSideOrinEvent, Build::GridSideVariable, Build::GridSideReference> {
    static Build::GridSide Make(int n) { return static_cast<Build::GridSide>(n); }
    static std::string Key(Build::GridSide side) { return std::to_string(static_cast<int>(side)); }
    static inline const std::string DefaultKey = "0";
};

struct RewardInstructionsRow
    : BindingRow<Ads::RewardInstructionsGameEvent, Ads::RewardInstructionsGameEventListener,
                 Ads::RewardInstructionsOrinEvent, Ads::RewardInstructionsVariable,
                 Ads::RewardInstructionsReference> {
    static Ads::RewardInstructions Make(int n) {
        // Only the reward type carries the number; the other members are left empty, and Key
        // ignores them.
        return Ads::RewardInstructions{static_cast<Ads::AdRewardType>(n), {}, {}, {}};
    }
    static std::string Key(const Ads::RewardInstructions& request) {
        return std::to_string(static_cast<int>(request.RewardType));
    }
    static inline const std::string DefaultKey = "0";
};

// Typed fixture, instantiated once per row. GoogleTest makes a new fixture object for each test,
// so `heard` starts empty every time.
template <class Row>
class ScriptableBindingsTest : public RampartTests::EngineFixture {
protected:
    // Made on an inactive object, so the fields are set before it is first enabled, as
    // a scene builder does.
    typename Row::Listener& MakeListener(const std::shared_ptr<typename Row::Event>& event) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Listener");
        object.SetActive(false);
        auto& listener = object.AddComponent<typename Row::Listener>();
        listener.GameEvent = event;
        // The response records the key of each payload in `heard`. It captures the fixture, so it
        // must not be called after the fixture is gone.
        listener.OrinEventResponse.AddPersistentListener(
            [this](auto item) { heard.push_back(Row::Key(item)); });
        object.SetActive(true);
        return listener;
    }

    std::vector<std::string> heard;
};

using Rows = ::testing::Types<TowerPartRow, LevelRow, LevelStageRow, GridSideRow, RewardInstructionsRow>;
// Runs each typed test below once per row: three tests over five rows give fifteen cases.
TYPED_TEST_SUITE(ScriptableBindingsTest, Rows);

TYPED_TEST(ScriptableBindingsTest, TheListenerHearsRaisesWhileEnabledAndNoneAfterItIsDisabled) {
    using Row = TypeParam;
    // Checked while compiling: a listener whose response field has another event type than the row
    // names stops the build instead of failing at run time.
    static_assert(std::is_same_v<decltype(Row::Listener::OrinEventResponse), typename Row::OrinEvent>);
    auto event = std::make_shared<typename Row::Event>();
    // The fixture is a base that depends on the type parameter, so its members are found only
    // through `this->`.
    auto& listener = this->MakeListener(event);
    event->Invoke(Row::Make(1));
    // Disables the component alone; its object stays active. The second raise must then leave
    // `heard` at just "1".
    listener.SetEnabled(false);
    event->Invoke(Row::Make(2));
    EXPECT_EQ(this->heard, (std::vector<std::string>{"1"}));
    // An empty count shows that the listener has left the event, not merely that it ignores what
    // it hears.
    EXPECT_EQ(event->ListenerCount(), 0);
}

TYPED_TEST(ScriptableBindingsTest, HandlersHearRaisesBesideTheListenerUntilRemoved) {
    using Row = TypeParam;
    auto event = std::make_shared<typename Row::Event>();
    this->MakeListener(event);
    // The returned id is the only handle kept for the handler, and RemoveListener needs it below.
    const Engine::UiListenerId id =
        event->AddListener([this](auto item) { this->heard.push_back("handler " + Row::Key(item)); });
    event->Invoke(Row::Make(1));
    event->RemoveListener(id);
    // The first raise reaches both and adds "1" and "handler 1"; this one reaches only the
    // listener and adds "2".
    event->Invoke(Row::Make(2));
    // Sorting a copy makes the comparison independent of call order. Digits sort before letters,
    // so "handler 1" comes last.
    std::vector<std::string> sorted = this->heard;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"1", "2", "handler 1"})) << "the set keeps no defined order";
}

TYPED_TEST(ScriptableBindingsTest, AReferenceReadsItsConstantOrTheVariablesCurrentValue) {
    using Row = TypeParam;
    // A reference built without arguments has to yield the default payload, with no variable
    // assigned.
    EXPECT_EQ(Row::Key(typename Row::Reference().Value()), Row::DefaultKey);
    typename Row::Reference reference(Row::Make(1));
    EXPECT_EQ(Row::Key(reference.Value()), "1");

    auto variable = std::make_shared<typename Row::Variable>();
    variable->Value = Row::Make(2);
    // Value() is not read between these two lines, so the switch to the variable is complete
    // before it is used.
    reference.UseConstant = false;
    reference.Variable = variable;
    EXPECT_EQ(Row::Key(reference.Value()), "2");
    // The test and the reference share one variable object, so the new value must show without
    // assigning the variable again.
    variable->Value = Row::Make(3);
    EXPECT_EQ(Row::Key(reference.Value()), "3")
        << "a change to the variable is seen by every reference to it";
    // Switching back must give "1", not "3": reading through the variable has not overwritten the
    // stored constant.
    reference.UseConstant = true;
    EXPECT_EQ(Row::Key(reference.Value()), "1");
}

} // namespace

// The flying bonus bag: which levels an item flies on, and a bag's flight ending by
// itself or by a tap.

#include "app/flybag/FlyBagView.h"

#include "app/flybag/FlyBagItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Flybag::FlyBagItem;
using Rampart::App::Flybag::FlyBagView;

// Target -1 fits every tested level from the start level on. A positive target fits its multiples,
// but not below the start: with target 2 and start 3, level 3 is no multiple and level 4 fits.
// Target 0 fits level 0 only, and only if the start allows it. Another negative target does not
// count as its absolute value, so -4 does not fit level 8.
TEST(FlyBagItemTest, FitsItsCadenceFromItsFirstLevelOn) {
    // target level, start level, level, fits.
    const std::tuple<int, int, int, bool> cases[] = {
        {-1, 3, 2, false}, {-1, 3, 3, true}, {-1, 3, 17, true}, {0, 0, 0, true},  {0, 0, 1, false},
        {0, 3, 0, false},  {2, 3, 3, false}, {2, 3, 4, true},   {5, 0, 10, true}, {-4, 0, 8, false},
    };
    for (const auto& [target, start, level, fits] : cases) {
        FlyBagItem item;
        item.TargetLevel = target;
        item.StartShowLevel = start;
        EXPECT_EQ(item.Fits(level), fits) << "target " << target << " start " << start << " level " << level;
    }
}

class FlyBagViewTest : public EngineFixture {
protected:
    // The button is added first, so it is already on the object when the view is added. The
    // returned reference is good only while the view lives; the bag member is a Ref that reads
    // false once the view is destroyed, which is how the tests see it go.
    FlyBagView& MakeBag() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Bag");
        object.AddComponent<Engine::Button>();
        FlyBagView& view = object.AddComponent<FlyBagView>();
        bag = view;
        return view;
    }

    const std::vector<Engine::Vector3> path{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
    Engine::Ref<FlyBagView> bag;
    int clicks = 0;
};

TEST_F(FlyBagViewTest, AnUntappedBagFliesThePathAndDisappearsAtItsEnd) {
    MakeBag().Init(path, 2.0f, [this] { ++clicks; });
    EXPECT_EQ(bag->GetSceneObject().GetTransform().Position(), path.front());

    // Four frames are 1 s of the 2 s flight, so the bag must still exist. Six more make 2.5 s,
    // past the end, and the view has removed itself without calling the click handler.
    Frames(4, 0.25f);
    ASSERT_TRUE(bag);
    Frames(6, 0.25f);

    EXPECT_FALSE(bag);
    EXPECT_EQ(clicks, 0);
}

TEST_F(FlyBagViewTest, ATappedBagRunsTheClickAndIsGoneWithoutFinishingItsFlight) {
    FlyBagView& view = MakeBag();
    // The handler itself destroys the bag, so the view has to cope with being destroyed from
    // inside its own click. It goes through the Ref member, not the local reference.
    view.Init(path, 2.0f, [this] {
        ++clicks;
        bag->DestroySelf();
    });
    Frames(2, 0.25f);

    view.Button()->Press();
    // Destruction takes effect with the frame, so one is run before the Ref is checked.
    Frames(1);

    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(bag);
    // Runs 2.5 s more, longer than the rest of the flight, so any step left over from it would run
    // against the destroyed bag here.
    Frames(10, 0.25f);
}

} // namespace
} // namespace RampartTests

// The one item selected for tap placement: a second tap on it cancels, another item
// takes over, and each change shows or hides the marks and tells the listeners in
// order; an item whose object is gone still ends the selection.

#include "battle/constructor/ShopModuleSelector.h"

#include "battle/constructor/ISelectableModule.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;

// Writes its own calls into the journal the listeners also write to, so one list shows the order
// between the two.
class Item final : public Engine::Behaviour, public Build::ISelectableModule {
public:
    Rampart::Battle::Tower::BlockConfig* BlockConfig() const override { return nullptr; }
    int Level() const override { return 1; }
    Build::PlacementPayment Payment() const override { return Build::PlacementPayment::Free; }
    void Select() override { Journal().push_back(Name() + ".Select"); }
    void UnSelect() override { Journal().push_back(Name() + ".UnSelect"); }
    std::string TypeName() const override { return "Item"; }
};

class ShopModuleSelectorTest : public EngineFixture {
protected:
    ShopModuleSelectorTest() {
        selector = &Engine::SceneObject::Create("Selector").AddComponent<Build::ShopModuleSelector>();
        a = &Engine::SceneObject::Create("a").AddComponent<Item>();
        b = &Engine::SceneObject::Create("b").AddComponent<Item>();
        selector->ModuleSelected.Subscribe([](Build::ISelectableModule* item) {
            Journal().push_back("selected " + dynamic_cast<Item*>(item)->Name());
        });
        selector->ModuleUnSelected.Subscribe([](Build::ISelectableModule* item) {
            // The item may be null here, when its object went before the selection ended; the
            // entry then reads "none".
            Journal().push_back(std::string("unselected ") +
                                (item ? dynamic_cast<Item*>(item)->Name() : "none"));
        });
        // Cleared last, so a test starts from an empty journal whatever ran before it.
        Journal().clear();
    }

    Build::ShopModuleSelector* selector = nullptr;
    Item* a = nullptr;
    Item* b = nullptr;
};

TEST_F(ShopModuleSelectorTest, ASecondTapCancelsAndAnotherItemTakesOver) {
    selector->Select(*a);
    EXPECT_EQ(selector->SelectedModule(), a);
    // With a still selected this adds four entries: a's UnSelect and its notice come before b's
    // Select and its notice.
    selector->Select(*b);
    EXPECT_EQ(selector->SelectedModule(), b);
    selector->Select(*b);
    EXPECT_EQ(selector->SelectedModule(), nullptr);
    // Nothing is selected any more, so this call must add no entry to the eight expected.
    selector->UnSelectModule();

    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Select", "selected a", "a.UnSelect", "unselected a",
                                                   "b.Select", "selected b", "b.UnSelect", "unselected b"}));
}

TEST_F(ShopModuleSelectorTest, AnItemWhoseObjectIsGoneStillEndsTheSelection) {
    selector->Select(*a);
    Engine::Object::Destroy(a->GetSceneObject());
    // The frame lets the destruction complete; from here on the pointer a must not be used.
    Frames(1);
    Journal().clear();

    EXPECT_EQ(selector->SelectedModule(), nullptr);
    // SelectedModule is already null, yet the selection has not been ended: the first call still
    // tells the listeners, with null and without a.UnSelect, and the second adds nothing.
    selector->UnSelectModule();
    selector->UnSelectModule();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"unselected none"}));
}

} // namespace
} // namespace RampartTests

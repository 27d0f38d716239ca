/*
 * Checks how selectable items share one selection through a context on a parent object. Listeners
 * write each event into one list, as the item's name with "+" or "-", so the order between
 * different items can be compared as well as the events themselves.
 */
#include "ui/widgets/SelectionItem.h"

#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"
#include "ui/widgets/SelectionContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Main::UI::Main::SelectionContext;
using Rampart::UI::Widgets::SelectionItem;

class SelectionItemTest : public EngineFixture {
protected:
    SelectionItem& MakeItem(const std::string& name, Engine::SceneObject* parent) {
        auto& item = Engine::SceneObject::Create(name, parent).AddComponent<SelectionItem>();
        // The name is captured by value, because the listener outlives this call's parameter.
        item.Selected.AddListener([this, name] { heard.push_back(name + "+"); });
        item.Deselected.AddListener([this, name] { heard.push_back(name + "-"); });
        return item;
    }

    Engine::SceneObject& row = Engine::SceneObject::Create("Row");
    SelectionContext& context = row.AddComponent<SelectionContext>();
    std::vector<std::string> heard;
};

TEST_F(SelectionItemTest, SelectingAnItemDeselectsThePreviousOneAndAgainDeselectsItFirst) {
    Engine::SceneObject& frame = Engine::SceneObject::Create("Frame", &row);
    SelectionItem& a = MakeItem("A", &row);
    // B has a plain object between itself and the row, so the context must be found further up
    // than the direct parent.
    SelectionItem& b = MakeItem("B", &frame);
    a.Select();
    b.Select();
    // Selecting the selected item again is not ignored: it yields "B-" and then "B+".
    b.Select();
    EXPECT_EQ(heard, (std::vector<std::string>{"A+", "A-", "B+", "B-", "B+"}));
    EXPECT_EQ(context.PreviewSelected.Get(), &b);
    EXPECT_EQ(b.FindContext(), &context);
}

TEST_F(SelectionItemTest, AnItemWithoutAContextWarnsAndIgnoresSelect) {
    // Capturing starts before the item is made, since the warning comes without Select being
    // called.
    Engine::LogCapture log;
    SelectionItem& lone = MakeItem("Lone", nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "у выбераемого айтема нету контекста"));
    lone.Select();
    EXPECT_TRUE(heard.empty());
}

TEST_F(SelectionItemTest, TheCanvasGroupShowsAndHidesTheItem) {
    SelectionItem& item = MakeItem("A", &row);
    // The group is added after the item, and the item still finds it when first switched.
    auto& group = item.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    item.SetActive(false);
    EXPECT_EQ(item.Group(), &group);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.BlocksRaycasts());
    item.SetActive(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(item.GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace RampartTests

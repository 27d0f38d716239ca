/*
 * Drives a group of three tabs by taps, pointer moves and direct calls, and checks which panel is
 * open. Build makes the tabs and panels and links them to the group, TapTab sends a tap, and State
 * condenses the result into a string that the tests compare. The `_isCanBeInactive` flag decides
 * whether the group starts with its first tab open and whether a tap may close the open one.
 */
#include "ui/widgets/TabGroup.h"

#include "core/providers/TransformRoot.h"
#include "tests/engine/ui/UiInputFixture.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/TabGroupElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::UI::Widgets::TabButton;
using Rampart::UI::Widgets::TabGroup;
using Rampart::UI::Widgets::TabGroupElement;

// Three tabs in a row at the bottom, each 100 × 60, with their panels above; built as
// a template would, asleep until `Wake`.
class TabGroupTest : public UiInputFixture {
protected:
    void Build(bool canBeInactive) {
        Engine::SceneObject& object = Element("Tabs", Root(), {0, 0}, {300, 400}).GetSceneObject();
        // Inactive while the parts are added, so that the group does not start before its flags,
        // tabs and panels are set; Build activates it at the end.
        object.SetActive(false);
        group = &object.AddComponent<TabGroup>();
        group->_isCanBeInactive = canBeInactive;
        group->_tabActiveColor = Engine::Color(1, 0, 0, 1);
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab " + std::to_string(i);
            auto& button = Element(name, object, {100.0f * static_cast<float>(i), 0}, {100, 60})
                               .GetSceneObject()
                               .AddComponent<TabButton>();
            button._onTabEnter.AddListener([this, name] { heard.push_back(name + " enter"); });
            button._onTabExit.AddListener([this, name] { heard.push_back(name + " exit"); });
            buttons.push_back(&button);
            Engine::SceneObject& panelObject =
                Element("Panel " + std::to_string(i), object, {0, 100}, {300, 300}).GetSceneObject();
            panelObject.SetActive(false);
            auto& panel = panelObject.AddComponent<TabGroupElement>();
            auto root = std::make_unique<Rampart::Core::Providers::TransformRoot>();
            // The panel's root is its own transform, so showing the panel concerns this object.
            // The panel takes ownership of the provider below.
            root->_root = &panelObject.GetTransform();
            panel._root = std::move(root);
            panels.push_back(&panel);
            // Tab and panel are matched by position, so both lists must grow in the same order.
            group->_tabButtons.emplace_back(&button);
            group->_elements.emplace_back(&panel);
        }
        object.SetActive(true);
        Frames(1, FrameSeconds);
    }

    // Which panels show and which tabs are selected, as "010/010".
    std::string State() const {
        // Left of the slash are the panels, right of it the tabs; "010/010" means that both halves
        // agree on the middle one.
        std::string state;
        for (const TabGroupElement* panel : panels) {
            state += panel->IsShown() ? '1' : '0';
        }
        state += '/';
        for (const TabButton* button : buttons) {
            state += button->IsSelected() ? '1' : '0';
        }
        return state;
    }

    // Aims at the middle of a 100 × 60 tab: tab 2 is tapped at (250, 30).
    void TapTab(int i) { Tap({100.0f * static_cast<float>(i) + 50.0f, 30}); }

    TabGroup* group = nullptr;
    std::vector<TabButton*> buttons;
    std::vector<TabGroupElement*> panels;
    std::vector<std::string> heard;
};

TEST_F(TabGroupTest, AGroupThatMayNotBeEmptyOpensItsFirstTabAndKeepsATabOpen) {
    Build(false);
    EXPECT_EQ(State(), "100/100");
    EXPECT_EQ(buttons[0]->Background()->Color(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(buttons[1]->Background()->Color(), Engine::Color::White());
    TapTab(2);
    EXPECT_EQ(State(), "001/001");
    // A second tap on the open tab changes nothing here, unlike in the group that may be empty.
    TapTab(2);
    EXPECT_EQ(State(), "001/001");
    EXPECT_EQ(group->ActiveTab(), buttons[2]);
}

TEST_F(TabGroupTest, AGroupThatMayBeEmptyClosesTheOpenTabOnASecondClick) {
    Build(true);
    EXPECT_EQ(State(), "000/000");
    TapTab(1);
    EXPECT_EQ(State(), "010/010");
    TapTab(1);
    EXPECT_EQ(State(), "000/000");
    EXPECT_EQ(group->ActiveTab(), nullptr);
}

TEST_F(TabGroupTest, NextAndPreviousWrapAround) {
    Build(false);
    // The first tab is open, so stepping back lands on the last.
    group->ShowPreviousTab();
    EXPECT_EQ(State(), "001/001");
    group->ShowNextTab();
    EXPECT_EQ(State(), "100/100");
    group->ShowNextTab();
    EXPECT_EQ(State(), "010/010");
}

TEST_F(TabGroupTest, AClosedPanelClosesItsTabAndTheGroupReopensTheLastTabWhenEnabled) {
    Build(false);
    TapTab(1);
    panels[1]->Hide();
    // The group is told separately that the panel has closed, and it then gives up its tab even
    // though it may not be empty.
    group->OnPanelClosed(*panels[1]);
    EXPECT_EQ(group->ActiveTab(), nullptr);
    EXPECT_EQ(State(), "000/000");
    group->GetSceneObject().SetActive(false);
    // Tab 1 comes back, not the first tab, so the group remembers the last one across the close.
    group->GetSceneObject().SetActive(true);
    EXPECT_EQ(State(), "010/010");
}

TEST_F(TabGroupTest, ThePointerLeavingTheOpenTabRaisesNoExit) {
    Build(false);
    Move({50, 30});
    Move({150, 30});
    // Above the tabs, so tab 1 is left without another being entered. It is not the open tab and
    // raises its exit; tab 0, which is open, raised none.
    Move({150, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"Tab 0 enter", "Tab 1 enter", "Tab 1 exit"}));
}

} // namespace
} // namespace RampartTests

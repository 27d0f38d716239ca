/*
 * Shows or hides one reward row and writes its amounts, passing over text references that no
 * longer resolve.
 */
#include "ui/results/RewardItemView.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"

namespace Rampart::UI::Results {

std::string RewardItemView::Format(long long amount) {
    return "+ " + std::to_string(amount);
}

void RewardItemView::SetState(bool state) {
    if (Engine::SceneObject* dependent = DependentObject.Get()) {
        dependent->SetActive(state);
    }
    GetSceneObject().SetActive(state);
}

void RewardItemView::SetText(std::string_view text) {
    for (const Engine::Ref<Engine::Text>& field : RewardCount) {
        if (Engine::Text* shown = field.Get()) {
            shown->SetText(text);
        }
    }
}

// The fields are positional: index 0 takes the plain amount, index 1 the multiplied one, and
// further fields stay untouched.
void RewardItemView::SetText3D(int amount, int multiplier) {
    if (RewardCount.empty()) {
        return;
    }
    if (Engine::Text* first = RewardCount[0].Get()) {
        first->SetText(Format(amount));
    }
    if (RewardCount.size() < 2) {
        return;
    }
    if (Engine::Text* second = RewardCount[1].Get()) {
        // Widened before multiplying so a large product does not overflow int: 1500000000 times 3
        // gives "+ 4500000000".
        second->SetText(Format(static_cast<long long>(amount) * multiplier));
    }
}

} // namespace Rampart::UI::Results

/*
 * Writes the number of completed levels into a text as a caption, so an actual level of 7 reads
 * "关卡 7"; the number is looked up again on each refresh and is not kept here.
 */
#include "ui/hud/LevelWidget.h"

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Rampart::UI::Hud {

std::string LevelWidget::Caption(int actualLevel) {
    return fmt::format("关卡 {0}", actualLevel);
}

void LevelWidget::UpdateView() {
    const auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    auto* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    Engine::Text* text = _textField.Get();
    // Either missing piece ends the refresh before the text is touched; when both are missing, the
    // warning names the levels manager.
    if (levels == nullptr || text == nullptr) {
        Engine::Log::Warning("LevelWidget '{0}': no {1}; the level number stays as it is", Name(),
                             levels == nullptr ? "levels manager" : "text");
        return;
    }
    text->SetText(Caption(levels->ActualLevel()));
}

} // namespace Rampart::UI::Hud

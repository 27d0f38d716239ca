/*
 * Looks up the template game's started flag through the legacy logic and its state handler at each
 * call, keeping no copy of it.
 */
#include "app/input/InputProviderBase.h"

#include "app/gamestate/GameStateHandler.h"
#include "app/template/GameLogic_Legacy.h"

namespace Rampart::App::Input {

bool IsTemplateGameStarted() {
    const Template::GameLogic_Legacy* logic = Template::GameLogic_Legacy::Instance();
    if (logic == nullptr) {
        return false;
    }
    const GameState::GameStateHandler* states = logic->States.Get();
    return states != nullptr && states->IsStarted;
}

} // namespace Rampart::App::Input

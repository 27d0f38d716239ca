// The composition root's choice of what serves the interfaces that earlier folders
// declare and later ones implement:
//   the money-tower mode's offer of more time      the more-time popup (ui/results)
//   the opening cut scene's watch over the tower   the tutorial's listener (ui/tutorial)
//   the console's currencies                       the currency configuration's list
//                                                  (meta/currency)
//   the level's offer of offline earnings          the offline-earnings popup (ui/map)
// Part of the game library, so that its tests get the same.

#include "app/console/IConsoleCurrencies.h"
#include "battle/fight/IMoreTimeOffer.h"
#include "battle/level/OfflineEarnPopupListener.h"
#include "battle/scenes/ITowerHealthWatch.h"
#include "core/scriptable/VoidEvent.h"
#include "engine/objects/SceneObject.h"
#include "meta/currency/ConsoleCurrencies.h"
#include "ui/map/MapPopupTemplates.h"
#include "ui/results/MoreTimeOffer.h"
#include "ui/tutorial/CutsceneHPListener.h"

#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

IMoreTimeOffer& IMoreTimeOffer::Game() {
    static ::Rampart::UI::Results::MoreTimeOffer offer;
    return offer;
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes

namespace Corvane::Rampart::Core {

IOfflineEarnOffer& IOfflineEarnOffer::Game() {
    static ::Rampart::UI::Map::OfflineEarnOffer offer;
    return offer;
}

} // namespace Corvane::Rampart::Core

namespace Corvane::Rampart::Core::Scenes {

ITowerHealthWatch& ITowerHealthWatch::AddTo(Engine::SceneObject& holder,
                                            std::shared_ptr<::Rampart::Core::Scriptable::VoidEvent> reached) {
    auto& listener = holder.AddComponent<::Rampart::UI::Tutorial::CutsceneHPListener>();
    listener._hpPercentReachedEvent = std::move(reached);
    return listener;
}

} // namespace Corvane::Rampart::Core::Scenes

namespace Rampart::App::Console {

IConsoleCurrencies& IConsoleCurrencies::Game() {
    static Corvane::Rampart::Core::Meta::Economic::Currencies::ConsoleCurrencies currencies;
    return currencies;
}

} // namespace Rampart::App::Console

/*
 * Loads one record when the object awakes and hands the same shared record to the player-action
 * listeners found, so what they change in it is what the next save writes.
 */
#include "app/analytics/AnalyticListenersHandler.h"

#include "app/saving/SaveSystem.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::App::Analytics {

using Saving::SaveSystem;

void AnalyticListenersHandler::Awake() {
    SaveSystem::Register(*this);
    // Read before the listeners are initialised, so Init gets the saved values and not the
    // defaults.
    LoadSave();
    std::vector<PlayerActionListener*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    for (PlayerActionListener* listener : found) {
        _playerActionListeners.emplace_back(listener);
        listener->Init(_analyticData);
    }
}

void AnalyticListenersHandler::OnDestroy() {
    SaveSystem::UnRegister(*this);
}

void AnalyticListenersHandler::LoadSave() {
    // In place: the listeners share this record.
    *_analyticData = SaveSystem::Load(PlayerDataSaveKey, AnalyticData{});
}

void AnalyticListenersHandler::Save() {
    SaveSystem::Save(PlayerDataSaveKey, *_analyticData);
}

} // namespace Rampart::App::Analytics

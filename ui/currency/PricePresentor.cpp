/*
 * Offers one price to each listed visualiser and lets it decide whether it appears, so several may
 * show at once.
 */
#include "ui/currency/PricePresentor.h"

#include "engine/objects/SceneObject.h"
#include "meta/currency/IPrice.h"

namespace Main::UI::Economic {

void PricePresentor::UpdateView(const IPrice* price) {
    UpdateView(price, price == nullptr || price->IsCanBuy());
}

void PricePresentor::UpdateView(const IPrice* price, bool canBuy) {
    for (const Engine::Ref<PriceVisuals::PriceVisualizerBase>& entry : _prices) {
        PriceVisuals::PriceVisualizerBase* visualizer = entry.Get();
        if (visualizer == nullptr) {
            continue;
        }
        const bool fits = visualizer->CanShowPrice(price);
        // Activated before Show, so a fitting visualiser is filled while its object is already
        // switched on.
        visualizer->GetSceneObject().SetActive(fits);
        if (fits) {
            visualizer->Show(price, canBuy);
        }
    }
}

} // namespace Main::UI::Economic

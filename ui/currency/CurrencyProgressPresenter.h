#pragma once
// `CurrencyProgressPresenter`: shows its currency's count as a share of the currency's
// start count on a fraction view (which clamps to 0..1). A currency that starts at 0 or
// below has no share to show: its view is full while the count is above 0 and empty
// otherwise, instead of a division by zero.

#include "engine/objects/Ref.h"
#include "ui/currency/CurrencyPresenterBase.h"

namespace Rampart::Core::Views {
class FloatView;
}

namespace Rampart::UI::Economic {

class CurrencyProgressPresenter : public CurrencyPresenterBase {
public:
    // Set in the editor.
    Engine::Ref<Core::Views::FloatView> _progressVisualizer;

    void Start() override { Refresh(); }
    void OnCurrencyCountChanged(int) override { Refresh(); }

    // Show or hide the view.
    void Show();
    void Hide();
    // Shows the view, then refreshes it.
    void OnGameStarted();

    // The share shown for `count` of a currency starting at `startCount`.
    static float Progress(int count, int startCount);

    std::string TypeName() const override { return "CurrencyProgressPresenter"; }

private:
    void Refresh();
};

} // namespace Rampart::UI::Economic

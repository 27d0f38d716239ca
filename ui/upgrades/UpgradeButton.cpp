#include "ui/upgrades/UpgradeButton.h"

#include "app/sound/SoundPlayer.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

namespace Rampart::UI::Upgrades {

using Meta::Upgrades::UpgradeMode;

std::string UpgradeButton::ValueText(const Battle::Upgrades::UpgradeItem& item, float buffMultiplier) {
    const std::optional<float> bonus = item.GetBuffValue();
    const std::optional<UpgradeMode> mode = item.GetUpgradeMode();
    if (!bonus || !mode) {
        return {};
    }
    // The default rounding mode sends a half to the even neighbour.
    switch (*mode) {
    case UpgradeMode::AddBase:
    case UpgradeMode::AddTotal:
        return "+" + std::to_string(static_cast<long long>(std::nearbyint(*bonus * buffMultiplier)));
    case UpgradeMode::Multiplier:
        return "+" +
               std::to_string(static_cast<long long>(std::nearbyint(*bonus * buffMultiplier * 100.0f))) + "%";
    }
    return {};
}

void UpgradeButton::Init(const Battle::Upgrades::UpgradeItem& item, bool available,
                         std::function<void()> buyUpgrade) {
    _data.emplace(item);
    _buyUpgradeCallback = std::move(buyUpgrade);
    BuildLabel();
    if (Engine::Text* price = _price.Get()) {
        const std::optional<int> next = item.GetPrice();
        price->SetText(!item.UpgradeLevelAvailable() ? "MAX" : next ? std::to_string(*next) : "-");
    }
    SetIsActive(available);
    RemoveAllListeners();
    ClickAddListener([this] { OnClick(); });
}

void UpgradeButton::BuildLabel() {
    if (!_data) {
        return;
    }
    if (Engine::Text* title = _title.Get()) {
        title->SetText(_data->Title());
    }
    if (Engine::Text* value = _value.Get()) {
        value->SetText(ValueText(*_data, _buffMultiplier));
    }
}

void UpgradeButton::OnClick() {
    if (!IsActive() || !_buyUpgradeCallback) {
        return;
    }
    const double now = Engine::Time::UnscaledTime();
    if (_lastBuyTime && now - *_lastBuyTime < DoubleTapSeconds) {
        Engine::Log::Info("UpgradeButton '{0}': a second tap within {1} s buys nothing more", Name(),
                          DoubleTapSeconds);
        return;
    }
    _lastBuyTime = now;
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::UpgradeClick);
    // The callback refreshes this button (Init) before it returns.
    const std::function<void()> buy = _buyUpgradeCallback;
    buy();
}

} // namespace Rampart::UI::Upgrades

#pragma once
// `ICurrencyReceiver`: where an enemy tower's kill rewards go: the currency hub of the
// meta game (`CurrenciesManager.ReceiveCurrency`), which starts the gain effect from
// the world position of `from` and pays as its own rules say. The meta game comes
// after this folder, so it implements this and installs it (KillRewards.h).

namespace Engine {
class Transform;
}
namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
struct CurrencyRewardData;
}

namespace Rampart::Combat::EnemyTowers {

class ICurrencyReceiver {
public:
    virtual ~ICurrencyReceiver() = default;

    // `reward` and `from` are valid for the call only.
    virtual void ReceiveCurrency(const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData& reward,
                                 const Engine::Transform& from) = 0;

protected:
    ICurrencyReceiver() = default;
    ICurrencyReceiver(const ICurrencyReceiver&) = default;
    ICurrencyReceiver& operator=(const ICurrencyReceiver&) = default;
};

} // namespace Rampart::Combat::EnemyTowers

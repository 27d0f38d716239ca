#pragma once
// `IShopView`: an interface piece that the block shop starts when it starts for the
// level: the shop strip, which builds its buttons from the configuration and reports
// taps and drags to the controller, and the strip's layout switch. Implemented by the
// interface's components (ui/constructor), which the build stage names to the
// controller; the shop itself includes no interface code.

namespace Rampart::Battle::Constructor {
struct ConstructorShopConfig;
}

namespace Corvane::Rampart::Core::Constructor {

class ConstructorShopController;

class IShopView {
public:
    virtual ~IShopView() = default;

    // Called once per level by the controller's Init, after the catalogue entries have
    // started, so that the view may read their counts.
    virtual void InitShop(const ::Rampart::Battle::Constructor::ConstructorShopConfig& config,
                          ConstructorShopController& shopController) = 0;

protected:
    IShopView() = default;
    IShopView(const IShopView&) = default;
    IShopView& operator=(const IShopView&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor

#pragma once
// The level reporter of the analytics SDK: initialises the SDK at creation and sends a
// progression start, then complete or fail, with the level number's text. The very
// first level (value 0) is not reported; an end follows only a reported start.

#include "app/analytics/AnalyticsProvider.h"

namespace Rampart::App::Analytics {

class MxSDKIntegration final : public AnalyticsProvider {
public:
    std::string TypeName() const override { return "MxSDKIntegration"; }

protected:
    void OnCreated() override;
    void OnResetLevel() override;
    void OnLevelFailed() override;
    void OnLevelWin() override;
    Engine::Ref<AnalyticsProvider>& LiveCopy() override { return _liveCopy; }

private:
    static inline Engine::Ref<AnalyticsProvider> _liveCopy;
};

} // namespace Rampart::App::Analytics

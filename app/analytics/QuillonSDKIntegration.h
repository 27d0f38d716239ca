#pragma once
// The level reporter of the publisher SDK: shows the publisher's banner on its first
// frame and sends a level start, then a level finished with win or lose, with the
// level number's text. Like the analytics reporter it skips the very first level.

#include "app/analytics/AnalyticsProvider.h"

namespace Rampart::App::Analytics {

class QuillonSDKIntegration final : public AnalyticsProvider {
public:
    void Start() override;
    std::string TypeName() const override { return "QuillonSDKIntegration"; }

protected:
    void OnResetLevel() override;
    void OnLevelFailed() override;
    void OnLevelWin() override;
    Engine::Ref<AnalyticsProvider>& LiveCopy() override { return _liveCopy; }

private:
    void ReportEnd(bool won);

    static inline Engine::Ref<AnalyticsProvider> _liveCopy;
};

} // namespace Rampart::App::Analytics

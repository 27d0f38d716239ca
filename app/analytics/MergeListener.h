#pragma once
// `MergeListener`: reports the player's first merge of two modules on level value 1 as
// the tutorial step PlayerMergedGunsFirstLevel, once for as long as the saved record
// lasts.
//
// It hears the constructor's block placer through `OnBlocksMerged`, which the scene
// wiring connects to the placer's merge event while `IsListening` is true (from Init,
// unless the merge was reported already, until the report or Dispose).

#include "app/analytics/PlayerActionListener.h"

namespace Rampart::App::Analytics {

class MergeListener final : public PlayerActionListener {
public:
    void Init(std::shared_ptr<AnalyticData> playerData) override;
    void Dispose() { _isListening = false; }

    bool IsListening() const { return _isListening; }
    // The block placer's merge event.
    void OnBlocksMerged();

    void OnDestroy() override { Dispose(); }
    std::string TypeName() const override { return "MergeListener"; }

private:
    bool _isListening = false;
};

} // namespace Rampart::App::Analytics

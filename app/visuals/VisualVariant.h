#pragma once
// `VisualVariant`: a scene object that belongs to one visual variant. It is active
// only while that variant is selected: checked at its first frame and again on every
// change of the selection, from its creation until it is destroyed.

#include "app/visuals/VisualData.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::App::Visuals {

class VisualVariant : public Engine::Behaviour {
public:
    // Set in the editor (the scene builder).
    VisualData _visual;

    const VisualData& Visual() const { return _visual; }
    // Whether the selected variant is this object's.
    bool IsUsed() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "VisualVariant"; }

private:
    void Refresh();

    int _subscription = 0;
};

} // namespace Rampart::App::Visuals

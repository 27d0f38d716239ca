#pragma once
// `StarsReview`: the row of star buttons of the rate prompt. A click on a star lights
// it and every star before it, sets the rating (one to five) and raises OnReviewed
// with the star's index.
//
// The index is the star's position in the row (the stars below this object, in
// hierarchy order), not its position among its parent's children: a star wrapped in
// a frame, or a decoration before the first star, must not shift the rating.

#include "app/rate/Star.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Rampart::App::Rate {

class StarsReview final : public Engine::Behaviour {
public:
    // Raised with the index of the clicked star.
    Core::Behaviours::Multicast<StarsReview, int> OnReviewed;

    // 0 until a star is clicked.
    int Rating() const { return _rating; }
    int StarCount() const { return static_cast<int>(_stars.size()); }

    // Collects the stars below this object and binds their clicks. Runs at creation;
    // a template that adds its stars later calls it again.
    void CollectStars();

    void Awake() override { CollectStars(); }
    std::string TypeName() const override { return "StarsReview"; }

private:
    void OnStarClicked(int index);

    std::vector<Engine::Ref<Star>> _stars;
    int _rating = 0;
};

} // namespace Rampart::App::Rate

#include "app/rate/StarsReview.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::App::Rate {

void StarsReview::CollectStars() {
    std::vector<Star*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    _stars.clear();
    for (int i = 0; i < static_cast<int>(found.size()); ++i) {
        _stars.emplace_back(found[static_cast<size_t>(i)]);
        // The star reports its sibling index; the row answers with the star's own
        // position, which is what the rating means.
        found[static_cast<size_t>(i)]->Init([self = Engine::Ref<StarsReview>(this), i](int) {
            if (StarsReview* row = self.Get()) {
                row->OnStarClicked(i);
            }
        });
    }
}

void StarsReview::OnStarClicked(int index) {
    _rating = index + 1;
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
        if (Star* star = _stars[static_cast<size_t>(i)].Get()) {
            star->Highlight(i <= index);
        }
    }
    OnReviewed.Raise(index);
}

} // namespace Rampart::App::Rate

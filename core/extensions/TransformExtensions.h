#pragma once
// `TransformExtensions`: placement helpers on a transform, and `FindClosed`, the
// nearest-object search of target picking (enemy behaviour, spell weapons, turning
// toward the nearest enemy).
//
// FindClosed visits the items in collection order and measures the straight-line
// distance from each item's world position to `point`. With `maxDistance`, an item
// farther than it is skipped (one exactly at it is accepted). With a filter, an item it
// ignores or whose conditions fail is skipped, and when the filter asks for the first
// result the first acceptable item is returned at once (without a `maxDistance`, even
// before it is measured). Otherwise the nearest acceptable item wins, the earlier of
// equally near ones. Null pointers and dead Refs in the collection are skipped. The
// result is null when nothing was accepted; it is valid for the current call only.

#include "core/extensions/ItemAccess.h"
#include "core/extensions/IterationFilter.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"

#include <limits>
#include <optional>
#include <ranges>

namespace Rampart::Core::Extensions {

class TransformExtensions {
public:
    template <std::ranges::input_range Range>
    static Detail::PointeeOf<Range>* FindClosed(Range&& items, Engine::Vector3 point) {
        return Search<Detail::PointeeOf<Range>>(items, point, nullptr, std::nullopt);
    }
    template <std::ranges::input_range Range>
    static Detail::PointeeOf<Range>* FindClosed(Range&& items, Engine::Vector3 point, float maxDistance) {
        return Search<Detail::PointeeOf<Range>>(items, point, nullptr, maxDistance);
    }
    template <std::ranges::input_range Range, class T>
    static T* FindClosed(Range&& items, Engine::Vector3 point, const IterationFilter<T>& filter) {
        return Search<T>(items, point, &filter, std::nullopt);
    }
    template <std::ranges::input_range Range, class T>
    static T* FindClosed(Range&& items, Engine::Vector3 point, const IterationFilter<T>& filter,
                         float maxDistance) {
        return Search<T>(items, point, &filter, maxDistance);
    }

    // One axis of the world (Pos) or local (PosLocal) position; the others are kept.
    static void SetXPos(Engine::Transform& transform, float x);
    static void SetYPos(Engine::Transform& transform, float y);
    static void SetXPosLocal(Engine::Transform& transform, float x);
    static void SetYPosLocal(Engine::Transform& transform, float y);
    static void SetZPosLocal(Engine::Transform& transform, float z);
    // Local position (x, current local y, z).
    static void SetXZPosLocal(Engine::Transform& transform, float x, float z);
    // Local position (other's local x, current local y, other's local z).
    static void SetXZPosLocal(Engine::Transform& transform, const Engine::Transform& other);
    // World position (other's world x, current world y, other's world z).
    static void SetXZpos(Engine::Transform& transform, const Engine::Transform& other);

    // The negated forward, up and right directions.
    static Engine::Vector3 Backward(const Engine::Transform& transform) { return -transform.Forward(); }
    static Engine::Vector3 Down(const Engine::Transform& transform) { return -transform.Up(); }
    static Engine::Vector3 Left(const Engine::Transform& transform) { return -transform.Right(); }

    // The unit direction from the transform's position to `target`; zero when the
    // two are 1e-5 or less apart.
    static Engine::Vector3 DirectionTo(const Engine::Transform& transform, Engine::Vector3 target);

    // Destroys the scene object of every child. The engine destroys nothing mid-frame,
    // so both forms take effect at the frame's flush point; `immediately` also switches
    // the children off and takes them off this transform at once (they wait, inactive,
    // at the scene's root), so that ChildCount() is 0 on return and new children can be
    // built in their place.
    static void DestroyChildren(Engine::Transform& transform, bool immediately);

    // Turns the transform, in its own frame, by the signed angle from `from` to `to`
    // about `axis` (the Euler angles axis × angle, degrees).
    static void RotationAlign(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to,
                              Engine::Vector3 axis);

private:
    template <class T, class Range>
    static T* Search(Range&& items, Engine::Vector3 point, const IterationFilter<T>* filter,
                     std::optional<float> maxDistance) {
        T* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        bool firstResult = filter != nullptr && filter->IsFirstResult();
        for (auto&& element : items) {
            T* item = Detail::ItemPointer(element);
            if (item == nullptr) {
                continue;
            }
            if (filter != nullptr && (filter->IsIgnored(*item) || !filter->InvokeConditions(*item))) {
                continue;
            }
            if (firstResult && !maxDistance) {
                return item;
            }
            float distance = Engine::Vector3::Distance(item->GetTransform().Position(), point);
            if (maxDistance && distance > *maxDistance) {
                continue;
            }
            if (firstResult) {
                return item;
            }
            if (distance < bestDistance) {
                best = item;
                bestDistance = distance;
            }
        }
        return best;
    }
};

} // namespace Rampart::Core::Extensions

#pragma once
// Core extensions: stateless helpers over sequences (this file), transforms and the
// nearest-object search (TransformExtensions.h), scene objects (SceneNodeExtension.h),
// components (ComponentExtensions.h), animators (AnimatorExtensions.h), colours
// (ColorExtensions.h), text, numbers and dates (StringExtensions.h,
// StringBuilderExtensions.h, CharExtensions.h, NumberExtensions.h, IntExtensions.h,
// DateTimeExtensions.h). They use the engine's
// objects, math and chance (every random choice draws through Engine::Random, so a
// scripted source decides it in tests) and the colour records of core/colors.
//
// `CollectionExtensions`: for-each, random element, shuffle, nearest item, wrapping
// next and previous. Main thread only (they draw from the shared random source).

#include "core/extensions/ItemAccess.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/time/Random.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <ranges>
#include <utility>

namespace Rampart::Core::Extensions {

class CollectionExtensions {
public:
    template <std::ranges::input_range Range, class Action>
    static void ForEach(Range&& sequence, Action&& action) {
        for (auto&& element : sequence) {
            action(element);
        }
    }

    // The element at a uniformly random index in [0, count), drawing one integer; a
    // value-initialised element (null for pointers and Refs) without a draw when the
    // sequence is empty.
    template <std::ranges::forward_range Range>
    static std::ranges::range_value_t<Range> RandomElement(Range&& sequence) {
        auto count = std::ranges::distance(sequence);
        if (count <= 0) {
            return {};
        }
        int index = Engine::Random::Range(0, static_cast<int>(count));
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }

    // Shuffles in place: for n from the length down to 2, swaps element n - 1 with the
    // element at a random index in [0, n). One element or none draws nothing.
    template <std::ranges::random_access_range Range>
    requires std::ranges::sized_range<Range>
    static void Shuffle(Range&& items) {
        auto first = std::ranges::begin(items);
        for (auto n = static_cast<int>(std::ranges::size(items)); n >= 2; --n) {
            int other = Engine::Random::Range(0, n);
            std::ranges::iter_swap(first + (n - 1), first + other);
        }
    }

    // The item (component pointers or Refs) nearest to `point`'s world position by
    // squared distance; the earlier of equally near items; null when none is alive.
    template <std::ranges::input_range Range>
    static Detail::PointeeOf<Range>* FindClosestPoint(Range&& items, const Engine::Transform& point) {
        Detail::PointeeOf<Range>* best = nullptr;
        float bestSqrDistance = std::numeric_limits<float>::infinity();
        Engine::Vector3 target = point.Position();
        for (auto&& element : items) {
            auto* item = Detail::ItemPointer(element);
            if (item == nullptr) {
                continue;
            }
            float sqrDistance = (item->GetTransform().Position() - target).SqrMagnitude();
            if (best == nullptr || sqrDistance < bestSqrDistance) {
                best = item;
                bestSqrDistance = sqrDistance;
            }
        }
        return best;
    }

    // The transform of the item nearest to `point` by distance; the earlier of equally
    // near items; null when none is alive.
    template <std::ranges::input_range Range>
    static Engine::Transform* FindClosestPoint(Range&& items, Engine::Vector3 point) {
        Engine::Transform* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (auto&& element : items) {
            auto* item = Detail::ItemPointer(element);
            if (item == nullptr) {
                continue;
            }
            Engine::Transform& transform = item->GetTransform();
            float distance = Engine::Vector3::Distance(transform.Position(), point);
            if (best == nullptr || distance < bestDistance) {
                best = &transform;
                bestDistance = distance;
            }
        }
        return best;
    }

    // The element after the first one equal to `current`, wrapping to the first; the
    // first when `current` is not in the list; value-initialised for an empty list.
    template <std::ranges::random_access_range Range, class Value>
    static std::ranges::range_value_t<Range> Next(const Range& list, const Value& current) {
        auto count = std::ranges::distance(list);
        if (count == 0) {
            return {};
        }
        auto first = std::ranges::begin(list);
        auto found = std::ranges::find(list, current);
        if (found == std::ranges::end(list)) {
            return *first;
        }
        auto index = (found - first + 1) % count;
        return *(first + index);
    }

    // The element before the first one equal to `current`, wrapping to the last; the
    // last when `current` is not in the list; value-initialised for an empty list.
    template <std::ranges::random_access_range Range, class Value>
    static std::ranges::range_value_t<Range> Previous(const Range& list, const Value& current) {
        auto count = std::ranges::distance(list);
        if (count == 0) {
            return {};
        }
        auto first = std::ranges::begin(list);
        auto found = std::ranges::find(list, current);
        if (found == std::ranges::end(list)) {
            return *(first + (count - 1));
        }
        auto index = (found - first + count - 1) % count;
        return *(first + index);
    }

    // True when every element equals the first; true for an empty sequence.
    template <std::ranges::input_range Range>
    static bool AllSame(Range&& values) {
        auto it = std::ranges::begin(values);
        auto end = std::ranges::end(values);
        if (it == end) {
            return true;
        }
        auto first = *it;
        for (++it; it != end; ++it) {
            if (!(*it == first)) {
                return false;
            }
        }
        return true;
    }
};

} // namespace Rampart::Core::Extensions

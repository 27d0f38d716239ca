/*
 * Checks a registry that files components by scene object and class and finds them again by
 * object, by component or by integer id. Each test registers components with Add, a separate step
 * after AddComponent, and reads them back with GetElement, which gives a pointer or null. Lookups
 * after a destruction come only once a frame has run.
 */
#include "core/storage/ComponentStorage.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using namespace Engine;
using Tq::ComponentStorage::ComponentStorage;

class StoredStar : public Behaviour {};
class StoredMarker : public Behaviour {};
class NeverStored : public Behaviour {};

class ComponentStorageLookup : public EngineFixture {};

TEST_F(ComponentStorageLookup, TheFirstRegistrationPerObjectAndClassStays) {
    SceneObject& object = SceneObject::Create("Star");
    StoredStar& first = object.AddComponent<StoredStar>();
    StoredStar& second = object.AddComponent<StoredStar>();
    ComponentStorage::Add(first);
    ComponentStorage::Add(second);
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(object), &first);
    // The second component was not taken as an entry, yet it still leads to the first, because the
    // lookup goes by its scene object and not by the component itself.
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(second), &first) << "by a component's scene object";
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(ComponentStorage::GetId(object)), &first);
}

TEST_F(ComponentStorageLookup, ClassesAreKeptApartAndUnknownOnesReadEmpty) {
    SceneObject& object = SceneObject::Create("Star");
    StoredStar& star = object.AddComponent<StoredStar>();
    StoredMarker& marker = object.AddComponent<StoredMarker>();
    ComponentStorage::Add(star);
    ComponentStorage::Add(marker);
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(object), &star);
    EXPECT_EQ(ComponentStorage::GetElement<StoredMarker>(object), &marker);
    EXPECT_EQ(ComponentStorage::GetElement<NeverStored>(object), nullptr);
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(SceneObject::Create("Other")), nullptr);
}

TEST_F(ComponentStorageLookup, RemoveForgetsOneClassAndTwiceIsHarmless) {
    SceneObject& object = SceneObject::Create("Star");
    StoredStar& star = object.AddComponent<StoredStar>();
    StoredMarker& marker = object.AddComponent<StoredMarker>();
    ComponentStorage::Add(star);
    ComponentStorage::Add(marker);
    ComponentStorage::Remove<StoredStar>(star);
    // The StoredStar entry is already gone here and NeverStored had none; both calls must leave
    // the marker's entry intact.
    ComponentStorage::Remove<StoredStar>(object);
    ComponentStorage::Remove<NeverStored>(object);
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(object), nullptr);
    EXPECT_EQ(ComponentStorage::GetElement<StoredMarker>(object), &marker);
}

TEST_F(ComponentStorageLookup, AnEntryWhoseComponentDiedReadsEmptyAndMakesRoomForASuccessor) {
    SceneObject& object = SceneObject::Create("Star");
    StoredStar& star = object.AddComponent<StoredStar>();
    ComponentStorage::Add(star);
    Object::Destroy(star);
    Frames(1);
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(object), nullptr);

    StoredStar& successor = object.AddComponent<StoredStar>();
    // The dead entry must not count as the first registration, or this Add would be ignored and
    // the lookup would stay null.
    ComponentStorage::Add(successor);
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(object), &successor);

    // The id is read while the object lives, since the reference must not be used once the object
    // is destroyed.
    int id = ComponentStorage::GetId(object);
    Object::Destroy(object);
    Frames(1);
    EXPECT_EQ(ComponentStorage::GetElement<StoredStar>(id), nullptr);
}

} // namespace
} // namespace RampartTests

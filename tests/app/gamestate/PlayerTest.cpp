// The player marker's slot: always the newest live marker, or empty.

#include "app/gamestate/Player.h"

#include "tests/support/EngineFixture.h"

namespace RampartTests {
namespace {

using Rampart::App::GameState::Player;

class PlayerTest : public EngineFixture {};

TEST_F(PlayerTest, InstanceIsTheNewestMarker) {
    Player& first = Engine::SceneObject::Create("OldPlayer").AddComponent<Player>();
    EXPECT_EQ(Player::Instance().Get(), &first);
    Player& second = Engine::SceneObject::Create("NewPlayer").AddComponent<Player>();
    EXPECT_EQ(Player::Instance().Get(), &second);
}

// A level reload makes the new player before the old scene is gone.
TEST_F(PlayerTest, DestroyingAnOlderMarkerKeepsTheNewerOne) {
    Player& old = Engine::SceneObject::Create("OldPlayer").AddComponent<Player>();
    Player& newer = Engine::SceneObject::Create("NewPlayer").AddComponent<Player>();
    Engine::Object::Destroy(old.GetSceneObject());
    Frames(1);
    EXPECT_EQ(Player::Instance().Get(), &newer);

    Engine::Object::Destroy(newer.GetSceneObject());
    Frames(1);
    EXPECT_FALSE(Player::Instance());
}

TEST_F(PlayerTest, TheSlotReadsEmptyOnceTheMarkerIsDestroyed) {
    Player& only = Engine::SceneObject::Create("Player").AddComponent<Player>();
    const Engine::Ref<Player> kept = Player::Instance();
    Engine::Object::Destroy(only);
    Frames(1);
    EXPECT_FALSE(Player::Instance());
    EXPECT_FALSE(kept) << "a Ref taken earlier does not resurrect it";
}

} // namespace
} // namespace RampartTests

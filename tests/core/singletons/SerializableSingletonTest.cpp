// The saved singleton: made fresh while nothing is saved, read back from the store
// once something is, and a damaged record never takes the game down.

#include "core/singletons/SerializableSingleton.h"

#include "engine/log/Log.h"
#include "tests/app/saving/SavingTestSupport.h"

#include <tuple>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Core::Singletons::SerializableSingleton;

class PlayerRecord : public SerializableSingleton<PlayerRecord> {
public:
    static constexpr const char* FullName = "RampartTests::PlayerRecord";
    int Wins = 0;
    // Pairs the stored name with the member. With Wins at 4 the record is written as {"Wins":4}.
    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Wins", &PlayerRecord::Wins)); }

    // The store's key is the simple class name, which is why the tests look for PlayerRecord
    // without its namespace.
    static void Save(const PlayerRecord& record) { SaveSystem::Save(ClassName(), record); }
    static void Register(std::shared_ptr<PlayerRecord> record) {
        // The instance is in place before the subscribers are called.
        RegisterInternal(record);
        InvokeRegistrationCallback(*record);
    }
    using SerializableSingleton::ForgetInstance;

private:
    // Lets the base reach the private constructor, which outside code cannot use to make a second
    // record.
    friend class SerializableSingleton<PlayerRecord>;
    PlayerRecord() = default;
};

class SerializableSingletonTest : public SavingFixture {
protected:
    // The slot is static and outlives a test, so it is emptied both before and after.
    SerializableSingletonTest() { PlayerRecord::ForgetInstance(); }
    ~SerializableSingletonTest() override { PlayerRecord::ForgetInstance(); }
};

TEST_F(SerializableSingletonTest, MadeFreshUntilSavedThenReadBackUnderItsClassName) {
    // With nothing saved, reading gives null and makes nothing; creating is left to TryCreate.
    EXPECT_EQ(PlayerRecord::Instance(), nullptr);
    std::shared_ptr<PlayerRecord> created;
    ASSERT_TRUE(PlayerRecord::TryCreate(created));
    ASSERT_NE(created, nullptr);
    created->Wins = 4;
    int heard = -1;
    const int id = PlayerRecord::Registered.Subscribe([&](PlayerRecord& record) { heard = record.Wins; });
    PlayerRecord::Register(created);
    // Registered is static too, while the lambda refers to a local variable, so the subscription
    // must end within the test.
    PlayerRecord::Registered.Unsubscribe(id);
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(PlayerRecord::Instance(), created);
    // Wins was set after TryCreate, so the 4 in the store shows that the record was written later
    // than its creation, without a call to Save from the test.
    EXPECT_EQ(Dump()["PlayerRecord"], R"(s:{"Wins":4})");

    // A later run: the slot is empty and the record is on disk.
    PlayerRecord::ForgetInstance();
    std::shared_ptr<PlayerRecord> second;
    // A saved record makes TryCreate answer false and leave the pointer null; the data comes back
    // through Instance instead.
    EXPECT_FALSE(PlayerRecord::TryCreate(second));
    EXPECT_EQ(second, nullptr);
    ASSERT_NE(PlayerRecord::Instance(), nullptr);
    EXPECT_EQ(PlayerRecord::Instance()->Wins, 4);
}

TEST_F(SerializableSingletonTest, ADamagedRecordReadsAsNothing) {
    // Text where a number belongs makes the record unreadable. The read logs an error naming the
    // record and returns null.
    Engine::PlayerPrefs::SetString("PlayerRecord", "{\"Wins\": \"many\"}");
    Engine::LogCapture log;
    EXPECT_EQ(PlayerRecord::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PlayerRecord"));
}

} // namespace
} // namespace RampartTests

/*
 * Covers three small samples: an error message that goes to the log, settings read from JSON, and
 * a component whose event subscriptions end with it.
 */
#include "core/events/EventManager.h"
#include "core/samples/AudioClipSettings.h"
#include "core/samples/DialogException.h"
#include "core/samples/Example.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace Rampart::Core::Samples {
namespace {

TEST(DialogExceptionTest, ShowErrorWritesTheMessageAsAnError) {
    Engine::LogCapture log;
    DialogException::ShowError("Save file is damaged");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Save file is damaged"));
}

TEST(AudioClipSettingsTest, MissingFieldsKeepTheirDefaults) {
    // Only Clip is given, so the other fields must keep what the struct starts with, here 1 for
    // the volume and both parts of the pitch.
    AudioClipSettings settings = Engine::Json::Parse<AudioClipSettings>(R"({"Clip": "Audio/Hit"})", "test");
    EXPECT_EQ(settings.Clip, "Audio/Hit");
    EXPECT_EQ(settings.Volume, 1.0f);
    EXPECT_EQ(settings.Pitch.x, 1.0f);
    EXPECT_EQ(settings.Pitch.y, 1.0f);
}

class ExampleTest : public RampartTests::EngineFixture {};

TEST_F(ExampleTest, SubscriptionsEndWithTheComponent) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Example");
    Example& example = object.AddComponent<Example>();
    int heard = 0;
    // Handing the subscription to the component's disposal ties its life to the component.
    example.Disposal().Add(Tq::EventManager::EventManager::Add("SamplesTest.Ping", [&heard] { ++heard; }));
    Tq::EventManager::EventManager::Invoke("SamplesTest.Ping");
    Engine::Object::Destroy(object);
    // The frame lets the destruction run its course before the second Invoke, which must leave the
    // count at 1.
    Frames(1);
    Tq::EventManager::EventManager::Invoke("SamplesTest.Ping");
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace Rampart::Core::Samples

/*
 * Checks that sound settings in JSON turn into the clip objects the engine holds, and that such
 * clips turn back into their paths. One test walks the shipped configuration, another feeds in
 * broken text and reads the error, and a third sends a container through writing and parsing.
 * Clips are compared by pointer, so equality means the same object. The registered clips and the
 * resource root are engine state shared by the tests, which is why registering must be repeatable.
 */
#include "app/sound/SoundConfig.h"

#include "app/sound/SoundClips.h"
#include "app/sound/SoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using Rampart::App::Sound::SoundClips;
using Rampart::App::Sound::SoundConfig;
using Rampart::App::Sound::SoundContainer;
using Rampart::App::Sound::SoundType;
using Rampart::App::Sound::SoundTypeMembers;

std::optional<SoundConfig> LoadShipped() {
    const std::filesystem::path previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot({});
    std::optional<SoundConfig> config = Engine::Resources::LoadJson<SoundConfig>("Configs/SoundConfig");
    // The root is shared engine state, so the earlier one goes back before another test loads
    // through it.
    Engine::Resources::SetRoot(previousRoot);
    return config;
}

TEST(SoundConfigTest, TheShippedLibraryHasEveryTypeAndBothLoopsOnRegisteredClips) {
    const std::optional<SoundConfig> config = LoadShipped();
    ASSERT_TRUE(config);
    std::map<SoundType, int> containers;
    for (const SoundContainer& container : config->GetAllSound()) {
        ++containers[container.Key];
        EXPECT_FALSE(container.Clips.empty());
        for (const auto& clip : container.Clips) {
            ASSERT_NE(clip, nullptr);
            // The very clip the engine holds, not a copy that might drift from it.
            EXPECT_EQ(clip, Engine::Resources::Load<Engine::AudioClip>(SoundClips::PathOf(*clip)));
        }
    }
    // A type with no container reads as 0, since the map's operator[] inserts a zero, and a type
    // listed twice reads as 2; both fail against 1.
    for (const auto& [type, name] : SoundTypeMembers) {
        EXPECT_EQ(containers[type], 1) << name;
    }

    // Names go into a set because the no-repeat play tells clips apart by name, so two clips
    // sharing one name count once.
    std::set<std::string> clicks;
    for (const SoundContainer& container : config->GetAllSound()) {
        if (container.Key == SoundType::Click) {
            for (const auto& clip : container.Clips) {
                clicks.insert(clip->Name());
            }
        }
    }
    EXPECT_GE(clicks.size(), 2u) << "the no-repeat click needs clips to alternate between";

    ASSERT_EQ(config->ConstructorMusic.Clips.size(), 1u);
    ASSERT_EQ(config->FightMusic.Clips.size(), 1u);
    EXPECT_EQ(config->ConstructorMusic.Clips[0],
              Engine::Resources::Load<Engine::AudioClip>(
                  Engine::AudioSynth::MusicPath(Engine::AudioSynth::ConstructorMusic)));
    EXPECT_EQ(config->FightMusic.Clips[0],
              Engine::Resources::Load<Engine::AudioClip>(
                  Engine::AudioSynth::MusicPath(Engine::AudioSynth::FightMusic)));
}

TEST(SoundConfigTest, ABadClipReferenceIsAnErrorNamingTheFieldAndTheClip) {
    struct Case {
        const char* Text;
        const char* Fragment;
    };
    // In the first row the good clip at index 0 makes the reported index 1, which shows that the
    // error points at the element and not just at the list. The second path lacks the leading
    // Audio/ of the registered one, and the third row gives a number where a path belongs.
    const Case cases[] = {
        {R"({"_sounds": [{"Key": 6, "Clips": ["Audio/Click", "Audio/NoSuchClip"]}]})",
         "field '_sounds[0].Clips[1]': unknown audio clip 'Audio/NoSuchClip'"},
        {R"({"FightMusic": {"Clips": ["Music/FightMusic"]}})",
         "field 'FightMusic.Clips[0]': unknown audio clip"},
        {R"({"_sounds": [{"Clips": [7]}]})", "field '_sounds[0].Clips[0]': expected a clip path"},
    };
    for (const Case& c : cases) {
        try {
            (void)Engine::Json::Parse<SoundConfig>(c.Text, "Configs/SoundConfig.json");
            ADD_FAILURE() << "no error for " << c.Text;
        } catch (const Engine::JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Configs/SoundConfig.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Fragment), std::string::npos) << message;
        }
    }
}

TEST(SoundConfigTest, ClipsAreWrittenAsTheirPathsAndReadBackAsTheSameClips) {
    SoundClips::RegisterAll();
    SoundContainer container;
    container.Key = SoundType::MergeSound;
    container.Volume = {0.25f, 0.75f};
    // The null sits between two clips so that a writer that dropped it would move FightMusic from
    // index 2 to index 1 and fail.
    container.Clips = {
        Engine::Resources::Load<Engine::AudioClip>("Audio/MergeSound"),
        nullptr,
        Engine::Resources::Load<Engine::AudioClip>("Audio/Music/FightMusic"),
    };
    const std::string text = Engine::Json::Write(container, false);
    EXPECT_NE(text.find(R"("Clips":["Audio/MergeSound",null,"Audio/Music/FightMusic"])"), std::string::npos)
        << text;
    const SoundContainer read = Engine::Json::Parse<SoundContainer>(text, "container");
    EXPECT_EQ(read.Clips, container.Clips);
    EXPECT_EQ(read.Key, SoundType::MergeSound);
    EXPECT_FLOAT_EQ(read.Volume.y, 0.75f);

    // A clip the engine does not hold could not be read back.
    container.Clips = {std::make_shared<Engine::AudioClip>("MergeSound", std::vector<float>(10), 1000)};
    // The name matches the end of a registered path, yet writing throws, so a familiar name alone
    // does not give a clip a path.
    EXPECT_THROW((void)Engine::Json::Write(container, false), Engine::JsonError);
}

TEST(SoundConfigTest, RegisteringTwiceKeepsTheClipsAlreadyHeld) {
    SoundClips::RegisterAll();
    const auto before = Engine::Resources::Load<Engine::AudioClip>("Audio/Click_2");
    SoundClips::RegisterAll();
    // Two null results would compare equal below, so null is ruled out first.
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(Engine::Resources::Load<Engine::AudioClip>("Audio/Click_2"), before);
}

} // namespace

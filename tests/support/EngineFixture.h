#pragma once
// A headless engine with one empty scene loaded, and a probe behaviour that writes
// every engine callback it receives into a shared journal, for tests that check
// the order of the lifecycle.

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace RampartTests {

// What the probes heard, as "object.Callback" entries, in order.
std::vector<std::string>& Journal();

class Probe : public Engine::Behaviour {
public:
    // Optional actions run inside a callback, after it is journaled.
    std::function<void(Probe&)> OnAwakeDo, OnEnableDo, OnStartDo, OnUpdateDo, OnLateUpdateDo, OnDisableDo,
        OnDestroyDo;
    int Updates = 0;
    int FixedUpdates = 0;
    int LateUpdates = 0;

    void Awake() override { Note("Awake", OnAwakeDo); }
    void OnEnable() override { Note("OnEnable", OnEnableDo); }
    void Start() override { Note("Start", OnStartDo); }
    void FixedUpdate() override { ++FixedUpdates; }
    void Update() override {
        ++Updates;
        Note("Update", OnUpdateDo);
    }
    void LateUpdate() override {
        ++LateUpdates;
        Note("LateUpdate", OnLateUpdateDo);
    }
    void OnDisable() override { Note("OnDisable", OnDisableDo); }
    void OnDestroy() override { Note("OnDestroy", OnDestroyDo); }
    void OnApplicationPause(bool paused) override {
        Journal().push_back(Name() + ".Pause" + (paused ? "1" : "0"));
    }
    void OnApplicationFocus(bool focused) override {
        Journal().push_back(Name() + ".Focus" + (focused ? "1" : "0"));
    }
    void OnApplicationQuit() override { Journal().push_back(Name() + ".Quit"); }

private:
    void Note(const char* callback, const std::function<void(Probe&)>& action) {
        Journal().push_back(Name() + "." + callback);
        if (action) {
            action(*this);
        }
    }
};

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        Journal().clear();
        runtime.Scenes().RegisterScene("Test", 0, [](Engine::Scene&) {});
        scene = runtime.Scenes().LoadSceneNow("Test");
    }

    // Runs `count` frames of `delta` seconds each.
    void Frames(int count = 1, float delta = 0.25f) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(delta);
        }
    }

    // The journal entries since the last call, then forgets them.
    std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }

    Probe& MakeProbe(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Engine::SceneObject::Create(name, parent).AddComponent<Probe>();
    }

    Engine::Runtime runtime;
    Engine::Scene* scene = nullptr;
};

} // namespace RampartTests

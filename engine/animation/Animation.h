#pragma once
// `Animation`: the legacy clip-list component. It holds named clips and plays any of
// them, alone, cross-fading from the others, or queued to start after the clips
// playing now have ended (a queued clip plays as its own copy, so a clip can be queued
// behind itself). Clips advance in scaled game time in the component's Update; a
// disabled component holds its clips where they are.
//
// Cross-fades move weights linearly over the fade length: the clip faded in goes to 1,
// the others to 0, and a clip whose weight reaches 0 stops. A `Once` clip stops at its
// end, and time left over in that frame goes to the queued clip that starts then. A
// queue waits behind a looping or clamped clip until it is stopped or faded out.
// `Play` and `Stop` empty the queue; `CrossFade` keeps it.
//
// Asking for a clip the list does not have is warned about and the call returns false;
// a negative or non-finite fade or length is a broken contract.

#include "engine/animation/AnimationClip.h"
#include "engine/objects/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animation : public Behaviour {
public:
    // Set in the editor: the clip played when the component is enabled, when
    // `PlayAutomatically` is on.
    std::string DefaultClip;
    bool PlayAutomatically = true;

    // A clip with the name of one already held replaces it (stopping it first).
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const { return FindClip(name) >= 0; }
    int GetClipCount() const { return static_cast<int>(_clips.size()); }

    // Plays the clip at full weight and stops every other one. A clip that is playing
    // already goes on from where it is; otherwise it starts from its beginning.
    bool Play(std::string_view name);
    // Plays `DefaultClip`.
    bool Play();
    // Fades the clip in and every other playing clip out over `fadeLength` seconds.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // A copy of the clip, cross-faded in over `fadeLength` when the queue mode says.
    bool CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                         QueueMode mode = QueueMode::CompleteOthers);
    // A copy of the clip, played (stopping the others) when the queue mode says.
    bool PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);

    void Stop();
    // Stops the clip and its copies and drops it from the queue.
    void Stop(std::string_view name);

    bool IsPlaying() const;
    // True while the clip or a started copy of it plays; queued copies that wait do not count.
    bool IsPlaying(std::string_view name) const;
    // Seconds into the clip and its weight, of its newest playing copy (or of the clip
    // itself); 0 when it does not play.
    float ClipTime(std::string_view name) const;
    float ClipWeight(std::string_view name) const;
    // Queued clips that have not started yet.
    int QueuedCount() const { return static_cast<int>(_queue.size()); }

    void OnEnable() override;
    void Update() override;

private:
    struct PlayState {
        int Clip = -1;
        double Time = 0.0;
        float Weight = 0.0f;
        float WeightTarget = 0.0f;
        // Weight per second while fading; 0 when not fading.
        float WeightRate = 0.0f;
        bool Playing = false;
    };
    struct Queued {
        int Clip = -1;
        // Below 0 for PlayQueued (no fade: the others are stopped).
        float Fade = -1.0f;
    };

    int FindClip(std::string_view name) const;
    int FindClipOrWarn(std::string_view name, const char* call) const;
    bool CheckFade(float fadeLength, const char* call) const;
    bool AnyPlaying() const;
    template <class Visit>
    void ForEachState(Visit&& visit);
    const PlayState* NewestPlaying(int clip) const;

    void StopAllBut(const PlayState* keep);
    void FadeOthers(const PlayState* keep, float fadeLength);
    void Enter(PlayState& state, float fadeLength);
    // Starts a copy, moved on by `leftover` seconds; returns what Step returns.
    double StartQueued(const Queued& queued, double leftover);
    // Moves the state on; the seconds left over when a Once clip ended, else -1.
    double Step(PlayState& state, double seconds);

    std::vector<AnimationClip> _clips;
    // One per clip, in the order of `_clips`.
    std::vector<PlayState> _states;
    // Started queued copies.
    std::vector<PlayState> _copies;
    std::vector<Queued> _queue;
};

} // namespace Engine

/*
 * Tracks the time and blend weight of named clips and moves them on once a frame. Each clip has
 * one state of its own in `_states`, while queued starts play on extra states in `_copies`, so one
 * clip can overlap itself. Starting goes through `Enter`, which stops or fades the other states;
 * `Step` advances one state and reports the time left when its clip ends. `Update` steps whatever
 * plays, drops finished copies and then starts queued clips once nothing plays.
 */
#include "engine/animation/Animation.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Time goes back to 0 as well, so the next start of this state begins at the clip's beginning.
void Halt(auto& state) {
    state.Playing = false;
    state.Time = 0.0;
    state.Weight = 0.0f;
    state.WeightTarget = 0.0f;
    state.WeightRate = 0.0f;
}

} // namespace

int Animation::FindClip(std::string_view name) const {
    for (size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Animation::FindClipOrWarn(std::string_view name, const char* call) const {
    const int clip = FindClip(name);
    if (clip < 0) {
        Log::Warning("Animation::{0} on '{1}': there is no clip '{2}'; add it with AddClip first", call,
                     Name(), name);
    }
    return clip;
}

bool Animation::CheckFade(float fadeLength, const char* call) const {
    // Zero is accepted and means a hard switch. NaN and infinity must not reach `Enter`, which
    // divides by the length.
    if (!std::isfinite(fadeLength) || fadeLength < 0.0f) {
        ContractFailed("Animation::{0} on '{1}' refused: the fade length {2} must be finite and not negative",
                       call, Name(), fadeLength);
        return false;
    }
    return true;
}

void Animation::AddClip(AnimationClip clip) {
    if (clip.Name.empty() || !std::isfinite(clip.Length) || clip.Length < 0.0f) {
        ContractFailed(
            "Animation::AddClip on '{0}' refused: clip '{1}' needs a name and a finite length of 0 or "
            "more (got {2})",
            Name(), clip.Name, clip.Length);
        return;
    }
    const int existing = FindClip(clip.Name);
    if (existing >= 0) {
        // Playback of the old clip, its copies and its queued entries end before the replacement,
        // so no old time is carried into a clip of another length. The index stays the same.
        Stop(clip.Name);
        _clips[static_cast<size_t>(existing)] = std::move(clip);
        return;
    }
    _clips.push_back(std::move(clip));
    PlayState state;
    state.Clip = static_cast<int>(_clips.size()) - 1;
    // `_states[i]` belongs to `_clips[i]`, which other methods rely on when they index by clip.
    // Both lists grow together and no clip is removed.
    _states.push_back(state);
}

// Visits the clips' own states first, then the copies. The visitor must not add or remove states,
// as that would upset the running loops.
template <class Visit>
void Animation::ForEachState(Visit&& visit) {
    for (PlayState& state : _states) {
        visit(state);
    }
    for (PlayState& state : _copies) {
        visit(state);
    }
}

bool Animation::AnyPlaying() const {
    auto playing = [](const PlayState& state) {
        return state.Playing;
    };
    return std::any_of(_states.begin(), _states.end(), playing) ||
           std::any_of(_copies.begin(), _copies.end(), playing);
}

// Other states are only marked stopped, never removed here, so `keep` stays valid.
void Animation::StopAllBut(const PlayState* keep) {
    ForEachState([keep](PlayState& state) {
        if (&state != keep) {
            Halt(state);
        }
    });
}

void Animation::FadeOthers(const PlayState* keep, float fadeLength) {
    ForEachState([keep, fadeLength](PlayState& state) {
        // Stopped states are left alone; giving them a rate would serve nothing, since only
        // playing states are stepped.
        if (&state != keep && state.Playing) {
            state.WeightTarget = 0.0f;
            // The rate is that of a full fade: with a length of 0.4 s it is 2.5 per second, so a
            // state at weight 0.5 is gone after 0.2 s.
            state.WeightRate = 1.0f / fadeLength;
        }
    });
}

// Starts (or keeps) `state` playing: at full weight with the others stopped, or fading
// in over `fadeLength` with the others fading out.
void Animation::Enter(PlayState& state, float fadeLength) {
    // Handled first, so the divisions by the fade length below never see zero. A state that
    // already plays keeps its time here too; it is not restarted.
    if (fadeLength <= 0.0f) {
        StopAllBut(&state);
        state.Playing = true;
        state.Weight = 1.0f;
        state.WeightTarget = 1.0f;
        state.WeightRate = 0.0f;
        return;
    }
    FadeOthers(&state, fadeLength);
    // A state still fading out turns back from its present weight and time, without a jump; only a
    // stopped one starts from weight 0.
    if (!state.Playing) {
        state.Playing = true;
        state.Weight = 0.0f;
    }
    state.WeightTarget = 1.0f;
    state.WeightRate = 1.0f / fadeLength;
}

bool Animation::Play(std::string_view name) {
    const int clip = FindClipOrWarn(name, "Play");
    if (clip < 0) {
        return false;
    }
    // Play takes over completely: clips queued earlier do not follow this one.
    _queue.clear();
    Enter(_states[static_cast<size_t>(clip)], 0.0f);
    // `Enter` has halted the copies already, and the state it started lives in `_states`, so
    // dropping them all loses nothing that plays.
    _copies.clear();
    return true;
}

bool Animation::Play() {
    return Play(DefaultClip);
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    if (!CheckFade(fadeLength, "CrossFade")) {
        return false;
    }
    const int clip = FindClipOrWarn(name, "CrossFade");
    if (clip < 0) {
        return false;
    }
    // Uses the clip's own state, so a playing copy of the same clip fades out as this one fades
    // in. The queue is kept and waits until nothing plays.
    Enter(_states[static_cast<size_t>(clip)], fadeLength);
    return true;
}

bool Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode mode) {
    if (!CheckFade(fadeLength, "CrossFadeQueued")) {
        return false;
    }
    const int clip = FindClipOrWarn(name, "CrossFadeQueued");
    if (clip < 0) {
        return false;
    }
    const Queued queued{clip, fadeLength};
    // The queue is tested as well because it can hold entries while nothing plays, for example
    // after `Stop` by name ended the playing clip. A new request then goes behind them.
    if (mode == QueueMode::PlayNow || (_queue.empty() && !AnyPlaying())) {
        StartQueued(queued, 0.0);
    } else {
        _queue.push_back(queued);
    }
    return true;
}

bool Animation::PlayQueued(std::string_view name, QueueMode mode) {
    const int clip = FindClipOrWarn(name, "PlayQueued");
    if (clip < 0) {
        return false;
    }
    // The negative fade marks an entry without one; `StartQueued` turns it into 0, a hard switch.
    const Queued queued{clip, -1.0f};
    if (mode == QueueMode::PlayNow || (_queue.empty() && !AnyPlaying())) {
        StartQueued(queued, 0.0);
    } else {
        _queue.push_back(queued);
    }
    return true;
}

void Animation::Stop() {
    ForEachState([](PlayState& state) { Halt(state); });
    _copies.clear();
    _queue.clear();
}

void Animation::Stop(std::string_view name) {
    const int clip = FindClip(name);
    if (clip < 0) {
        return;
    }
    Halt(_states[static_cast<size_t>(clip)]);
    // Copies and queue entries refer to clips by index, so all playback of this clip, present and
    // pending, is removed with one comparison.
    std::erase_if(_copies, [clip](const PlayState& state) { return state.Clip == clip; });
    std::erase_if(_queue, [clip](const Queued& queued) { return queued.Clip == clip; });
}

bool Animation::IsPlaying() const {
    return AnyPlaying();
}

bool Animation::IsPlaying(std::string_view name) const {
    const int clip = FindClip(name);
    return clip >= 0 && NewestPlaying(clip) != nullptr;
}

const Animation::PlayState* Animation::NewestPlaying(int clip) const {
    // Searches copies from the last one made; the clip's own state counts only when no copy of it
    // plays.
    for (auto it = _copies.rbegin(); it != _copies.rend(); ++it) {
        if (it->Clip == clip && it->Playing) {
            return &*it;
        }
    }
    const PlayState& original = _states[static_cast<size_t>(clip)];
    return original.Playing ? &original : nullptr;
}

float Animation::ClipTime(std::string_view name) const {
    const int clip = FindClip(name);
    const PlayState* state = clip >= 0 ? NewestPlaying(clip) : nullptr;
    // A result of 0 can also mean a clip that has just started; `IsPlaying` tells the two apart.
    return state ? static_cast<float>(state->Time) : 0.0f;
}

float Animation::ClipWeight(std::string_view name) const {
    const int clip = FindClip(name);
    const PlayState* state = clip >= 0 ? NewestPlaying(clip) : nullptr;
    return state ? state->Weight : 0.0f;
}

// Returns what `Step` returns: the time left if the clip already ended within `leftover`,
// otherwise -1.
double Animation::StartQueued(const Queued& queued, double leftover) {
    _copies.push_back(PlayState{});
    // The reference is taken after the append, because `Enter` compares addresses to tell this
    // state from the others.
    PlayState& copy = _copies.back();
    copy.Clip = queued.Clip;
    Enter(copy, queued.Fade < 0.0f ? 0.0f : queued.Fade);
    return leftover > 0.0 ? Step(copy, leftover) : -1.0;
}

// Returns the time past the end when a `Once` clip finishes, and -1 in other cases. With length
// 1.0 and time 0.98, a step of 0.05 reaches 1.03 and returns 0.03.
double Animation::Step(PlayState& state, double seconds) {
    const AnimationClip& clip = _clips[static_cast<size_t>(state.Clip)];
    state.Time += seconds;
    if (state.WeightRate > 0.0f) {
        const float change = state.WeightRate * static_cast<float>(seconds);
        // The min and max stop exactly at the target, which makes the equality test below
        // reliable. A 0.2 s fade has rate 5, so a step of 0.05 s moves the weight by 0.25.
        state.Weight = state.Weight < state.WeightTarget
                           ? std::min(state.WeightTarget, state.Weight + change)
                           : std::max(state.WeightTarget, state.Weight - change);
        if (state.Weight == state.WeightTarget) {
            state.WeightRate = 0.0f;
            if (state.WeightTarget <= 0.0f) {
                Halt(state);
                // A faded-out state reports no leftover, since its clip did not reach its end.
                return -1.0;
            }
        }
    }
    // Only `Once` ends by time; under another wrap mode the time keeps growing and the state plays
    // until stopped or faded out.
    if (clip.Wrap == WrapMode::Once && state.Time >= clip.Length) {
        const double left = state.Time - clip.Length;
        Halt(state);
        return left;
    }
    return -1.0;
}

void Animation::OnEnable() {
    if (PlayAutomatically && !DefaultClip.empty()) {
        Play(DefaultClip);
    }
}

void Animation::Update() {
    const double seconds = Time::DeltaTime();
    // The time left after the last clip that ended this frame goes to the queue.
    double leftover = -1.0;
    ForEachState([&](PlayState& state) {
        if (!state.Playing) {
            return;
        }
        const double left = Step(state, seconds);
        if (left >= 0.0) {
            // The smallest remainder belongs to the clip that ended last: of 0.03 and 0.01, 0.01
            // is kept, because the queue could not start before then.
            leftover = leftover < 0.0 ? left : std::min(leftover, left);
        }
    });
    // Removed only after the visit, as erasing during it would break the loop over the copies.
    std::erase_if(_copies, [](const PlayState& state) { return !state.Playing; });
    while (!_queue.empty() && !AnyPlaying()) {
        const Queued next = _queue.front();
        // The entry leaves the queue before it starts, so each pass shortens the queue and the
        // loop ends even when clips have length 0.
        _queue.erase(_queue.begin());
        // A queued clip that ends within the leftover hands what remains to the next one.
        leftover = StartQueued(next, std::max(0.0, leftover));
    }
}

} // namespace Engine

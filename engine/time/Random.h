#pragma once
// Chance: the game's random numbers, drawn through one replaceable source.
//
// Owns the Random facade and the RandomSource interface; SeededRandom (the game's
// generator, the same sequence for a seed on every machine) and ScriptedRandom
// (tests: answers from a script) implement it. Conventions follow the phone engine
// the game was designed on: integer ranges exclude their maximum, float ranges
// include both ends. Uses the standard library and the engine's log.
//
// Main thread only.

#include <cstdint>

namespace Engine {

class RandomSource {
public:
    // A source that is still installed puts the game's generator back as it dies.
    virtual ~RandomSource();

    // An integer in [minInclusive, maxExclusive); minInclusive, without a draw, when
    // maxExclusive <= minInclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float between the two ends, both included (in either order). The ends must be finite.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // A float in [0, 1], both ends included.
    virtual float Value() = 0;
    // Restarts the sequence: the same seed gives the same draws afterwards.
    virtual void InitState(std::uint32_t seed) = 0;
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive) {
        return Source().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Source().Range(minInclusive, maxInclusive);
    }
    static float Value() { return Source().Value(); }
    static void InitState(std::uint32_t seed) { Source().InitState(seed); }

    // Makes `source` the one every draw comes from; nullptr puts back the game's
    // generator (seeded from the operating system at first use, or by InitState).
    // The caller keeps the source alive while it is installed.
    static void SetSource(RandomSource* source);
    static RandomSource& Source();

private:
    friend class RandomSource;
    static void Forget(const RandomSource* source);
};

} // namespace Engine

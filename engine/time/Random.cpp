#include "engine/time/Random.h"

#include "engine/time/SeededRandom.h"

#include <random>

namespace Engine {
namespace {

RandomSource* g_source = nullptr; // nullptr: the game's own generator

SeededRandom& GameGenerator() {
    // Like the phone engine, an unseeded run differs from the last one.
    static SeededRandom generator{std::random_device{}()};
    return generator;
}

} // namespace

RandomSource::~RandomSource() {
    Random::Forget(this);
}

void Random::SetSource(RandomSource* source) {
    g_source = source;
}

RandomSource& Random::Source() {
    if (g_source != nullptr) {
        return *g_source;
    }
    return GameGenerator();
}

void Random::Forget(const RandomSource* source) {
    if (g_source == source) {
        g_source = nullptr;
    }
}

} // namespace Engine

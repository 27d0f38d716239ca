#pragma once
// `AIConfig`: the enemies' behaviour configuration asset, "Configs/AIConfig". The death
// animations read how a body is shown dead and cleared away: the material its
// renderers wear, how long it lies, the speed below which a ragdoll counts as at rest,
// the height it sinks to and how long the sinking takes. The older enemy module reads
// the rest.
//
// The millisecond fields are stored as whole numbers and read as float seconds.

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Rampart::Combat::Actors {

class AIConfig : public Core::Config::ObjectConfig<AIConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Combat::Actors::AIConfig";

    // Set in the asset.
    float updatePathTime = 0.0f;
    float _nextPathToleraste = 0.1f;
    // The template of the blood effect.
    std::string _bloodBlueprint;
    float _distanceToAttack = 2.0f;
    int _delayBetweenAttacksImMiliceconds = 0;
    // The resource path of a code-registered material; empty leaves bodies as they are.
    std::string _deathMaterial;
    float _corpseTime = 0.0f;
    // World height.
    float _disposeYPoint = 0.0f;
    // Units per second.
    float _minVelocity = 0.1f;
    int _disposeTimeInMilisecond = 0;
    int _startSkillVFXDelayInMilisecond = 0;

    float UpdatePathTime() const { return updatePathTime; }
    float NextPathToleraste() const { return _nextPathToleraste; }
    const std::string& BloodBlueprint() const { return _bloodBlueprint; }
    float DistanceToAttack() const { return _distanceToAttack; }
    float DelayBetweenAttacks() const { return Seconds(_delayBetweenAttacksImMiliceconds); }
    const std::string& DeathMaterial() const { return _deathMaterial; }
    // Seconds a body lies before it may sink.
    float CorpseTime() const { return _corpseTime; }
    float DisposeYPoint() const { return _disposeYPoint; }
    float MINVelocity() const { return _minVelocity; }
    // Seconds the sinking takes.
    float DisposeTime() const { return Seconds(_disposeTimeInMilisecond); }
    float StartSkillVFXDelay() const { return Seconds(_startSkillVFXDelayInMilisecond); }

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("updatePathTime", &AIConfig::updatePathTime),
            Engine::Field("_nextPathToleraste", &AIConfig::_nextPathToleraste),
            Engine::Field("_bloodBlueprint", &AIConfig::_bloodBlueprint),
            Engine::Field("_distanceToAttack", &AIConfig::_distanceToAttack),
            Engine::Field("_delayBetweenAttacksImMiliceconds", &AIConfig::_delayBetweenAttacksImMiliceconds),
            Engine::Field("_deathMaterial", &AIConfig::_deathMaterial),
            Engine::Field("_corpseTime", &AIConfig::_corpseTime),
            Engine::Field("_disposeYPoint", &AIConfig::_disposeYPoint),
            Engine::Field("_minVelocity", &AIConfig::_minVelocity),
            Engine::Field("_disposeTimeInMilisecond", &AIConfig::_disposeTimeInMilisecond),
            Engine::Field("_startSkillVFXDelayInMilisecond", &AIConfig::_startSkillVFXDelayInMilisecond));
    }

private:
    static float Seconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }
};

} // namespace Rampart::Combat::Actors

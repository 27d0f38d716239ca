#pragma once
// `IFightStarter`: what the start-fight button asks of the level: to leave the build
// stage for the fight, which the level does only while its tower has an attacking
// module. Level implements it.

namespace Corvane::Rampart::Core {

class IFightStarter {
public:
    virtual ~IFightStarter() = default;

    virtual void GoToFight() = 0;

protected:
    IFightStarter() = default;
    IFightStarter(const IFightStarter&) = default;
    IFightStarter& operator=(const IFightStarter&) = default;
};

} // namespace Corvane::Rampart::Core

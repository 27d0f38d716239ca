#pragma once
// `SRExample`: a component holding a polymorphic value of an empty interface, the
// sample for the editor's chooser of polymorphic references; `SRPreferences`: the
// colours that chooser marks valid and invalid references with.

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

#include <memory>

namespace Rampart::Core::Samples {

class SRExample final : public Engine::Behaviour {
public:
    class ISerializable {
    public:
        virtual ~ISerializable() = default;
    };
    class A final : public ISerializable {};
    class B final : public ISerializable {};

    std::unique_ptr<ISerializable> SerializableReference;

    std::string TypeName() const override { return "SRExample"; }
};

struct SRPreferences {
    Engine::Color ValidColor = Engine::Color::Green();
    Engine::Color InvalidColor = Engine::Color::Red();
};

} // namespace Rampart::Core::Samples

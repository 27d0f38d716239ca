#pragma once
// `ConnectionJointPair`: two joints that may pair: `Socket`, a joint of the tower, and
// `Plug`, a joint of the block being placed. A value, valid while both joints live.

#include "engine/objects/Ref.h"

namespace Corvane::Rampart::Core::Constructor {

class Connector;

struct ConnectionJointPair {
    Engine::Ref<Connector> Socket;
    Engine::Ref<Connector> Plug;

    bool operator==(const ConnectionJointPair&) const = default;
};

} // namespace Corvane::Rampart::Core::Constructor

#pragma once

namespace Engine {
class Fields;
}

/// The game. It uses the engine's names as its own.
namespace Vorn {
using namespace Engine;
}

/// The developer modules.
namespace VornModules {
using namespace Engine;
}

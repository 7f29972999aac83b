#pragma once

#include <memory>

#include "Engine/Rendering/Mesh.h"

namespace Game {

// Faceted shapes for the scenery and the pickups: every triangle has its own face normal, so the
// light shades each facet flat. One shared instance per shape, built on first use.
//   Cone        base diameter 1 on y = 0, apex at y = 1, with `segments` facets
//   Prism       diameter 1 from y = 0 to y = 1, with `segments` sides
//   Diamond     an eight-faced gem, 1 across and 1 tall, centred on the origin
//   Boulder     a twenty-faced rock, about 1 across, centred on the origin
class LowPolyMeshes {
public:
    static const std::shared_ptr<const Engine::Mesh>& Cone();
    static const std::shared_ptr<const Engine::Mesh>& Prism();
    static const std::shared_ptr<const Engine::Mesh>& Diamond();
    static const std::shared_ptr<const Engine::Mesh>& Boulder();
};

}  // namespace Game

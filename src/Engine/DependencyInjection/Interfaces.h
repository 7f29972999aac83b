#pragma once

namespace Engine {

// The interfaces a class is bound under: declare `using Interfaces = Engine::Interfaces<IFoo, IBar>;`.
// Its own header, so a bound class does not pull in the whole container to name its interfaces.
template <class... I>
struct Interfaces {};

}  // namespace Engine

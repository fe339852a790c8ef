#pragma once

namespace tumbleyard::Core {

// The scenes that buttons and link locks can open. Trevask is Plinkard's scene and Morlune is Hailburst's.
enum class LoadableScene { Menu, Sandbox, Trevask, Morlune };

}  // namespace tumbleyard::Core

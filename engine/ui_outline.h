#pragma once
// engine::outline: the outline effect of a UI graphic on the same object,
// drawn while the component is enabled. Nothing is drawn.
#include "engine/component.h"

namespace engine {

class outline : public component {};

}  // namespace engine

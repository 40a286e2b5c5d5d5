#pragma once

namespace client {

// Fills what the units, their stats and the combat tables serve to the
// subsystems below them.
void connect_unit_links();

}  // namespace client

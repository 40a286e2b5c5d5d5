#pragma once
// Joins chemistry, the battle statistics and the stat detail popup to the
// client: their popup templates, and the links they reach the subsystems
// above them through.

namespace client {

void connect_chemistry_links();

}  // namespace client

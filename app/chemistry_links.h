#pragma once
// Joins chemistry and the battle statistics to the client: their popup
// templates, and the links they reach the subsystems above them through.

namespace client {

void connect_chemistry_links();

}  // namespace client

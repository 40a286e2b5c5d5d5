#pragma once

namespace client {

// Joins the blacksmith to the client: the chance the reinforcement answer's
// failure notice names, and the disassembly screen a where-to-obtain row opens.
void connect_blacksmith_links();

}  // namespace client

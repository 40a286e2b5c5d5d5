#pragma once

namespace client {

// Connects the hit path to the battle's effects, pictures and numbers.
void connect_combat_links();

}  // namespace client

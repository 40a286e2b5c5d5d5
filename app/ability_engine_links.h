#pragma once

namespace client {

// Joins the battle abilities to the hit path, the unit's life and timers, the
// buffs, the cards and the equipment sets.
void connect_ability_engine_links();

}  // namespace client

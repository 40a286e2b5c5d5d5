#pragma once
// Joins the ability table to the load and text-refresh orders and fills the
// links that reach the abilities, with what the client has built so far.

namespace client {

void connect_ability_links();

}  // namespace client

#pragma once
namespace client {

// Fills the material stores' announcements, the material reward names and
// pictures, and registers the material overviews. Called by connect_card_links.
void connect_material_links();

}  // namespace client

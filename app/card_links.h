#pragma once
namespace client {

// Joins the card tables, the card and deck login steps and the card entries
// of the lower subsystems' links. Called once by register_scenes.
void connect_card_links();

}  // namespace client

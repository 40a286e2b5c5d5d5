#pragma once

namespace client {

// Joins the hero stat pipeline, the heroes' team-wide buffs and the hero battle unit's factory.
void connect_hero_battle_links();

}  // namespace client

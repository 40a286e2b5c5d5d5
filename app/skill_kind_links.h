#pragma once
// Fills the links through which the skill kinds and the summoning attacks
// reach the monster, battlefield-object and hero catalogues, the unit
// views' skill bones and the team-wide buffs.

namespace client {

void connect_skill_kind_links();

}  // namespace client

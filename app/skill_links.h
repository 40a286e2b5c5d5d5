#pragma once
// Fills the links through which the abilities and the unit table reach the
// skill manager, and the skill texts reach the hero and soldier names.

namespace client {

void connect_skill_links();

}  // namespace client

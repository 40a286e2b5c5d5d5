#pragma once
// The battle scenes that hold tactics, in the scene manager's order. Read
// from the scene manager when one exists, else from the scene table by the
// same rule, so a store made before (or without) the manager has its scenes.
#include <vector>

namespace ns_tactics {

const std::vector<int>& tactics_battle_scenes();

}  // namespace ns_tactics

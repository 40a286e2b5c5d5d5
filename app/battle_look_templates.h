#pragma once
// Placeholder looks of what a battle draws besides its units, one object
// template for every name the code's and the packaged tables' rows give:
//   effect/{file}                 every effect kind: the effect component over
//                                 the "battle_effect" skeleton, its rectangle,
//                                 and a patch of the kind's colour
//   particle/{file}               every particle kind: a short particle system
//                                 with a smaller patch
//   buff/{file}                   every buff row's icon: the icon of its kind
//                                 (the shield's, the slow's with its percent)
//                                 over the "buff_icon" skeleton, its frame box
//                                 and a patch of the kind's colour
//   prefab/background/.../real/   each stage's and mode scene's background
//                                 (a sky) and field (a ground strip), behind
//                                 the units in world order
//   prefab/background/.../overview/  their small versions in the stage select
//   prefab/reward/ingame/{kind}   the drops a battle leaves
// The client ships no drawn art for them; these let hits, deaths, drops and
// the battle's ground show in the window.
#include <string>
#include <vector>

namespace client {

// Every path above, from the loaded tables (the stage table's rows give the
// stage backgrounds), without repeats.
std::vector<std::string> battle_look_paths();

// Registers the templates of the paths not registered yet; harmless to call
// again (after the tables load, on every scene load). Answers how many were
// registered.
int register_battle_look_templates();

}  // namespace client

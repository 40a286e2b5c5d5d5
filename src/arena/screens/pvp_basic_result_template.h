#pragma once
// The result popup's template: its texts, the reward picture's place and
// the confirm and statistics buttons.
namespace engine {
class game_object;
}

namespace ns_pvp_basic {

void build_pvp_basic_result(engine::game_object& in_root);

}  // namespace ns_pvp_basic

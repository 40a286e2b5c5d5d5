#pragma once
// DUNGEON_SELECT and its row template; the number registered now.
namespace engine {
class game_object;
}

namespace ns_dungeon {

class dungeon_start;

int register_dungeon_select_templates();
// The entry face (picture, name with level, free keys) on the object, made
// once; the party editor's dungeon start panel carries one too.
dungeon_start* build_dungeon_start_face(engine::game_object& io_obj);

}  // namespace ns_dungeon

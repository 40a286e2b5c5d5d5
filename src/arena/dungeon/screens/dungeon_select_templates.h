#pragma once
// DUNGEON_SELECT and its row template; the number registered now.
namespace ns_dungeon {

int register_dungeon_select_templates();

}  // namespace ns_dungeon

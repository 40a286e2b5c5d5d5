#pragma once
// Joins the dungeon progress to the login: the basic-info walk's dungeon
// reset step rebuilds the progress table before the dungeon rows are read.
namespace ns_game {
class basic_info_registry;
}

namespace ns_dungeon {

void plug_basic_info(ns_game::basic_info_registry& in_registry);

}  // namespace ns_dungeon

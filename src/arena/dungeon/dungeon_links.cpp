#include "arena/dungeon/dungeon_links.h"

namespace ns_dungeon {

dungeon_links& dungeon_links::instance() {
  static dungeon_links links;
  return links;
}

}  // namespace ns_dungeon

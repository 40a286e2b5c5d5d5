#include "arena/dungeon/dungeon_progress_links.h"

namespace ns_dungeon {

dungeon_progress_links& dungeon_progress_links::instance() {
  static dungeon_progress_links links;
  return links;
}

}  // namespace ns_dungeon

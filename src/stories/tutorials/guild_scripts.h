#pragma once
// The guild war tutorials: joining a guild team by the stage road (over a
// clear result, then the guild button on the world map) or the direct road
// (when the guild register popup opens any other way), and the world map's
// guild mode. Whichever joining road finishes records the other road's
// scripts, so the joining talk plays once. The guide speaks on the left,
// TIRN on the right.
#include <cstdint>

#include "stories/tutorials/script_step.h"

namespace ns_tutorial {

class tuto_type_guild_register final : public tuto_type_abstract_table {
 public:
  tuto_type_guild_register();
  // Skipped: itself and GUILD_REGISTER_2; completed: itself (the second
  // part then plays on the world map); both: GUILD_REGISTER_DIRECT.
  bool end(bool in_is_skip) override;
};

class tuto_type_guild_register2 final : public tuto_type_abstract_table {
 public:
  tuto_type_guild_register2();
};

class tuto_type_guild_register_direct final : public tuto_type_abstract_table {
 public:
  tuto_type_guild_register_direct();
  // The base rule, then the stage road's two scripts.
  bool end(bool in_is_skip) override;
};

class tuto_type_guild_battle final : public tuto_type_abstract_table {
 public:
  tuto_type_guild_battle();
};

void register_guild_scripts();

}  // namespace ns_tutorial

/*
 * Maps a hero index to its name by position, so 3 gives "MATILDA", for callers that need a text
 * key for a hero.
 */
#include "frame/battle_enums.h"

namespace ns_unit::hero {

const char* hero_enum::str_index(int in_index) {
  static constexpr const char* NAMES[] = {
      "RACHAEL", "ARINA", "ANNA",  "MATILDA", "LENNON",   "LENA",    "ROMI",  "ROSE",  "GOLDY",  "RIA",
      "ALICE",   "VARO",  "CLARE", "CINDY",   "ELENA",    "DARK_AARON", "MEI", "MIU",  "SCARLET", "CARIB",
      "PRING",   "POBI",  "ELLY",  "RONI",    "ROEN",     "RACCOON", "TORA",  "ENID",  "DEVI",   "JOE",
      "KENJI",   "TIRN",  "AMBER", "DNISS",   "MORGAN",   "BILLHELM", "RON",  "PUPU",  "MOLLY",  "TOBI",
      "KAI"};
  // Stops the build when names and enum differ in count; a swapped order would still pass.
  static_assert(sizeof(NAMES) / sizeof(NAMES[0]) == END);
  return in_index >= 0 && in_index < END ? NAMES[in_index] : "";
}

}  // namespace ns_unit::hero

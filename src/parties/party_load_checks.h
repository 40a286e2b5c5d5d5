#pragma once
// What the party load popup asks before a load: the heroes a load would
// copy, and the lines of its four questions (heroes and cards held by guild
// regions, equipment and soldiers another hero of the target scene uses).
// An empty text: nothing to ask.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ns_party::load {

struct load_ends {
  int32_t from_scene = -1;
  int32_t from_set = -1;
  int32_t to_scene = -1;
  int32_t to_set = -1;
};

// Party then joker heroes of the source set, each once; guild-region
// defenders left out for a guild target unless asked for. None when either
// set is missing or both are the same set.
std::optional<std::vector<int32_t>> make_load_hero_list(const load_ends& in_ends, bool in_include_guild_region_party);

// "- hero : stage" per listed hero defending a region.
std::string str_guild_region_heroes(const std::vector<int32_t>& in_heroes);
// "- card : stage" per owned card of the deck (scene, set) standing in a region's deck.
std::string str_guild_region_cards(int32_t in_scene, int32_t in_card_set);
// The items the listed heroes wear in the source scene that a hero outside the
// list wears in the target scene.
std::string str_equipment_used_by_others(const load_ends& in_ends, const std::vector<int32_t>& in_heroes);
// The same for the soldiers the listed heroes employ.
std::string str_soldiers_used_by_others(const load_ends& in_ends, const std::vector<int32_t>& in_heroes);
// "LOAD_EXCEPTION_EQUIPPED" naming the kind, a blank line, then the lines.
std::string str_load_exception(const char* in_kind_key, const char* in_name_sub_key, const std::string& in_lines);

bool is_guild_scene(int32_t in_scene);

}  // namespace ns_party::load

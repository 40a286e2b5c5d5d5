#pragma once
// ns_game::util_packet_retrieve: the reader of the server's settings row in
// the basic-info answer (one row of 13 fields) and where each field goes.
//
//   0 last played stage        -> world map manager
//   1 automatic skills (bool)  -> settings state
//   2 automatic jokers (bool)  -> settings state
//   3 automatic camera (bool)  -> settings state
//   4 battle speed x 100       -> settings state, / 100 to one decimal
//   5 map filter type          -> settings state
//   6 zoom x 100               -> settings state, / 100 to one decimal
//   7 music volume x 100       -> sound manager, / 100 to one decimal
//   8 effect volume x 100      -> sound manager, / 100 to one decimal
//   9 language (-1: choose)    -> settings state
//  10 last played guild stage  -> guild manager
//  11 review popup shown (bool)-> settings state
//  12 visual effects on (bool) -> settings state
//
// Booleans are true exactly for 1; divisions round halves to even. A number
// that is missing or not a number falls back to the settings' own default
// (speed and volumes 100, zoom 80, filter DEFAULT, stages and language -1);
// a filter or language outside its enumeration is taken as that default too,
// so no out-of-range value reaches the settings state.
#include <cstdint>
#include <functional>
#include <optional>

#include "network/packet_types.h"

namespace ns_game {

struct settings_row {
  int32_t stage_index = -1;
  bool is_skill_control_auto = false;
  bool is_joker_control_auto = false;
  bool is_camera_control_auto = false;
  float game_speed = 1.0f;
  int32_t map_filter_type = 0;
  float zoom = 0.8f;
  float volume_bgm = 1.0f;
  float volume_effect = 1.0f;
  int32_t lang_type = -1;
  int32_t guild_stage_index = -1;
  bool did_show_review_popup = false;
  bool use_effect = true;
  bool operator==(const settings_row&) const = default;
};

// The owners of the two stage fields, built by later subsystems (empty:
// the field is not kept).
struct settings_row_links {
  std::function<void(int32_t)> load_last_played_stage_index;        // world map manager
  std::function<void(int32_t)> load_last_played_guild_stage_index;  // guild manager
};

class util_packet_retrieve {
 public:
  static constexpr int SETTINGS_ROW_WIDTH = 13;

  // Reads the rows of width 13 from the shared position and applies the
  // first one. 0 (nothing changed) when the list has no row or the fields
  // are absent; 1 when applied.
  int etc_retrieve(const lib_network::packet* in_fields, int& in_index) const;

  // One row's values; nothing for a row that is not 13 fields wide.
  static std::optional<settings_row> parse(lib_network::packet_row in_row);
  // Hands the values on: world map, guild, sound manager (or, without one,
  // the settings' two sound switches, not sent), then the settings state's
  // load_from_server, which also applies the language.
  static void apply(const settings_row& in_row);

  static void set_links(settings_row_links in_links);
  static const settings_row_links& links();
};

}  // namespace ns_game

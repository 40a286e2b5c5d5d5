/*
 * Turns the settings row of an answer into values and hands them to the parts of the game that
 * keep them. etc_retrieve takes the rows from the shared read position, parse converts one row and
 * replaces unusable values, and apply passes the result on. The stage links have to be set before
 * apply runs, or the two stage numbers are dropped.
 */
#include "network/util_packet_retrieve.h"

#include "frame/game_info_mgr.h"
#include "frame/lang_enum.h"
#include "frame/shared_enums.h"
#include "frame/sound_mgr.h"
#include "frame/util_mgr.h"
#include "network/util_network.h"

namespace ns_game {

namespace {

// Field positions of the settings row.
enum field : int {
  // Later names count up from here in the order of the row, ending with USE_EFFECT at 12, which
  // matches the width of 13. A name inserted in the middle shifts every field after it.
  STAGE = 0,
  SKILL_AUTO,
  JOKER_AUTO,
  CAMERA_AUTO,
  SPEED,
  MAP_FILTER,
  ZOOM,
  VOLUME_BGM,
  VOLUME_EFFECT,
  LANG,
  GUILD_STAGE,
  REVIEW_SHOWN,
  USE_EFFECT,
};

// A local static is built on first use, so set_links works however early it is called.
settings_row_links& current_links() {
  static settings_row_links links;
  return links;
}

// A hundredths field to one decimal, halves to even.
float hundredths(lib_network::packet_row in_row, int in_field, int32_t in_default) {
  // The default is in hundredths too: 80 becomes 0.8. A field of 125 is 1.25 and, with halves
  // going to even, gives 1.2.
  const util_mgr& util = util_mgr::instance();
  const int32_t value = util.convert_to_int(in_row, in_field, in_default);
  return util.convert_decimal_point(static_cast<float>(value) / 100.0f, 1);
}

// `in_first` is allowed, `in_end` is not.
int32_t in_enum_or(int32_t in_value, int32_t in_first, int32_t in_end, int32_t in_default) {
  return (in_value >= in_first && in_value < in_end) ? in_value : in_default;
}

}  // namespace

void util_packet_retrieve::set_links(settings_row_links in_links) { current_links() = std::move(in_links); }
const settings_row_links& util_packet_retrieve::links() { return current_links(); }

std::optional<settings_row> util_packet_retrieve::parse(lib_network::packet_row in_row) {
  // The positions below reach up to 12, so a narrower row would be read past its end.
  if (in_row.size() != static_cast<std::size_t>(SETTINGS_ROW_WIDTH)) return std::nullopt;
  const util_mgr& util = util_mgr::instance();
  settings_row out;
  out.stage_index = util.convert_to_int(in_row, STAGE, -1);
  out.is_skill_control_auto = util.convert_to_bool(in_row, SKILL_AUTO);
  out.is_joker_control_auto = util.convert_to_bool(in_row, JOKER_AUTO);
  out.is_camera_control_auto = util.convert_to_bool(in_row, CAMERA_AUTO);
  out.game_speed = hundredths(in_row, SPEED, 100);
  // The range check here and for the language is what lets apply cast both numbers to their
  // enumerations.
  out.map_filter_type = in_enum_or(util.convert_to_int(in_row, MAP_FILTER, map::map_enum::DEFAULT),
                                   map::map_enum::NONE, map::map_enum::END, map::map_enum::DEFAULT);
  out.zoom = hundredths(in_row, ZOOM, 80);
  out.volume_bgm = hundredths(in_row, VOLUME_BGM, 100);
  out.volume_effect = hundredths(in_row, VOLUME_EFFECT, 100);
  out.lang_type = in_enum_or(util.convert_to_int(in_row, LANG, lang_enum::NONE), lang_enum::NONE, lang_enum::END,
                             lang_enum::NONE);
  out.guild_stage_index = util.convert_to_int(in_row, GUILD_STAGE, -1);
  out.did_show_review_popup = util.convert_to_bool(in_row, REVIEW_SHOWN);
  out.use_effect = util.convert_to_bool(in_row, USE_EFFECT);
  return out;
}

void util_packet_retrieve::apply(const settings_row& in_row) {
  const settings_row_links& links = current_links();
  // Calling an empty std::function throws, so an unset link is skipped.
  if (links.load_last_played_stage_index) links.load_last_played_stage_index(in_row.stage_index);
  if (links.load_last_played_guild_stage_index) links.load_last_played_guild_stage_index(in_row.guild_stage_index);

  game_info_mgr& info = game_info_mgr::instance();
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) {
    sound->load_from_server(in_row.volume_bgm, in_row.volume_effect);
  } else {
    // Without a sound manager only on or off is kept: a volume of 0 switches the sound off,
    // anything above it on.
    info.use_sound_bgm_set(in_row.volume_bgm > 0.0f, false);
    info.use_sound_effect_set(in_row.volume_effect > 0.0f, false);
  }
  info.load_from_server(in_row.is_skill_control_auto, in_row.is_joker_control_auto, in_row.is_camera_control_auto,
                        in_row.game_speed, static_cast<map::map_enum::filter_type>(in_row.map_filter_type),
                        in_row.zoom, static_cast<lang_enum::lang_type>(in_row.lang_type),
                        in_row.did_show_review_popup, in_row.use_effect);
}

int util_packet_retrieve::etc_retrieve(const lib_network::packet* in_fields, int& in_index) const {
  // This consumes the whole list, even though only one row is applied, so the next reader starts
  // after its "end".
  const auto rows = util_network::instance().retrive_packet(in_fields, SETTINGS_ROW_WIDTH, in_index);
  if (!rows) return 0;
  for (const lib_network::packet_row& row : *rows) {
    if (auto values = parse(row)) {
      apply(*values);
      return 1;
    }
  }
  return 0;
}

}  // namespace ns_game

#pragma once
// The record of the settings file: the nine values of the settings and
// session state that survive a restart, in their order in the file.
//
// On disk the record is two nested binary object streams: the file holds one
// serialised byte array, and those bytes are the serialised record (a class
// "game_info_mgr+saved_data" with its nine members by name, type and order;
// texts as strings, the switches and the count as primitives, the two results
// and the language as objects of their enumeration types holding an int32).
// Reading is all or nothing: any missing member, wrong type or malformed
// byte refuses the whole record.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nrbf.h"
#include "frame/lang_enum.h"
#include "frame/shared_enums.h"

struct game_info_saved_data {
  static constexpr const char* CLASS_NAME = "game_info_mgr+saved_data";
  static constexpr const char* LIBRARY = "client, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr const char* BATTLE_RESULT_CLASS = "ns_pvp.pvp_enum+battle_result";
  static constexpr const char* LANG_TYPE_CLASS = "lang_enum+lang_type";
  // The member every enumeration object holds its number in.
  static constexpr const char* ENUM_VALUE_MEMBER = "value__";

  std::string uid;
  std::string platform_id;
  std::string nickname;
  bool use_sound_bgm = true;
  bool use_sound_effect = true;
  ns_pvp::pvp_enum::battle_result pvp_basic_result_reserved = ns_pvp::pvp_enum::LOSE;
  ns_pvp::pvp_enum::battle_result guild_battle_result_reserved = ns_pvp::pvp_enum::LOSE;
  lang_enum::lang_type lang_type = lang_enum::NONE;
  int32_t guild_board_count = 0;

  bool operator==(const game_info_saved_data&) const = default;

  // The record as an object of the binary object model.
  engine::nrbf::value to_value() const;
  // 1 and the record when `in_value` (resolved through `in_doc`) is a whole
  // record; 0 otherwise, `out_record` unchanged.
  static int from_value(const engine::nrbf::document& in_doc, const engine::nrbf::value& in_value,
                        game_info_saved_data& out_record);

  // The record's own stream (the inner layer). 1, or 0 when it cannot be written.
  int to_bytes(std::vector<uint8_t>& out_bytes) const;
  // Reads the inner layer. 1 when it is a whole record; 0 otherwise; `why`
  // names the refusal for the error log.
  static int from_bytes(const std::vector<uint8_t>& in_bytes, game_info_saved_data& out_record,
                        std::string& out_why);
};

#include "abilities/battle_stat_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "ui/popup_widgets.h"

namespace ns_battle_stat {

namespace {

using bse = battle_stat_enum;

std::string text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

std::string with_kind(std::string_view in_key, std::string_view in_kind_key) {
  std::string out = text(in_key);
  const std::string kind = in_kind_key.empty() ? std::string() : text(in_kind_key);
  if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, kind);
  return out;
}

}  // namespace

bool list::remake_items(int32_t in_type, int32_t in_team) {
  if (!did_init()) Init();
  RecycleAll();
  bool any = false;
  for (auto& data : make_ranked_items(in_type, in_team)) any = AddDataItem(std::move(data)) || any;
  ViewUpdate(true);
  return any;
}

int register_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    auto text = [&in_root](const char* name) {
      return engine::create_object(name, &in_root)->add_component<engine::text>();
    };
    auto image = [&in_root](const char* name) {
      return engine::create_object(name, &in_root)->add_component<engine::image>();
    };
    engine::text* rank = text("txt_rank");
    engine::text* name = text("txt_name");
    engine::image* pic = image("img_pic");
    engine::image* gauge = image("img_gauge");
    engine::text* lv = text("txt_lv");
    engine::text* percent = text("txt_percent");
    engine::text* value = text("txt_value");
    in_root.add_component<item>()->set_refs(rank, name, pic, gauge, lv, percent, value);
  });
}

std::string part_stat_type::str_help(int32_t in_type) {
  switch (in_type) {
    case bse::KILL: return text("BATTLE_STAT_KILL_HELP");
    case bse::ATTACK_TOTAL: return with_kind("BATTLE_STAT_ATK_HELP", "");
    case bse::ATTACK_NORMAL: return with_kind("BATTLE_STAT_ATK_HELP", "BATTLE_STAT_TYPE_NORMAL");
    case bse::ATTACK_SKILL: return with_kind("BATTLE_STAT_ATK_HELP", "BATTLE_STAT_TYPE_SKILL");
    case bse::ATTACK_ETC: return with_kind("BATTLE_STAT_ATK_HELP", "BATTLE_STAT_TYPE_ETC");
    case bse::HURT_TOTAL: return with_kind("BATTLE_STAT_HURT_HELP", "");
    case bse::HURT_NORMAL: return with_kind("BATTLE_STAT_HURT_HELP", "BATTLE_STAT_TYPE_NORMAL");
    case bse::HURT_SKILL: return with_kind("BATTLE_STAT_HURT_HELP", "BATTLE_STAT_TYPE_SKILL");
    case bse::HURT_ETC: return with_kind("BATTLE_STAT_HURT_HELP", "BATTLE_STAT_TYPE_ETC");
    case bse::HEAL: return text("BATTLE_STAT_HEAL_HELP");
    default: return {};
  }
}

void part_stat_type::init() {
  list_my_team_ = ns_popup::find_widget<list>(owner(), "list_my_team", TAG);
  list_enemy_team_ = ns_popup::find_widget<list>(owner(), "list_enemy_team", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  set_help();
}

bool part_stat_type::set_help() { return ns_popup::set_text_if(txt_help_.get(), str_help(battle_stat_type_)); }

bool part_stat_type::refresh(const logic::enums::obj_list&) {
  if (begin_refresh() != refresh_kind::FIRST) return false;
  set_help();  // the statistic may be set after the page woke
  set_list(battle_stat_type_, ns_team::team_enum::MY_TEAM, list_my_team_.get());
  set_list(battle_stat_type_, ns_team::team_enum::ENEMY_TEAM, list_enemy_team_.get());
  return true;
}

bool part_stat_type::set_list(int32_t in_type, int32_t in_team, list* in_list) {
  if (!in_list) return false;
  in_list->remake_items(in_type, in_team);
  return true;
}

}  // namespace ns_battle_stat

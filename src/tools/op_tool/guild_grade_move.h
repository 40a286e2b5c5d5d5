#pragma once
// The guild tab's grade move panel: the players of one guild-war grade in
// one guild team with their score record, a new grade typed per player, and
// the changed grades sent as one list. Set up on its first refresh and by
// its reset button only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "frame/component_custom_callback.h"
#include "frame/disposable_game_obj_interface.h"
#include "network/packet_types.h"
#include "ui/part_abstract.h"

namespace engine {
class dropdown;
class input_field;
class text;
}  // namespace engine

namespace ns_op_tool::guild::grade_move {

// One player of the list.
class guild_grade_move_info {
 public:
  guild_grade_move_info(std::string in_uid, int32_t in_score, int32_t in_rank, int32_t in_win, int32_t in_lose,
                        int32_t in_attack, std::string in_nickname, int32_t in_grade)
      : uid_(std::move(in_uid)),
        score_(in_score),
        rank_(in_rank),
        win_(in_win),
        lose_(in_lose),
        attack_(in_attack),
        nickname_(std::move(in_nickname)),
        grade_(in_grade) {}

  const std::string& uid() const { return uid_; }
  int32_t score() const { return score_; }
  int32_t rank() const { return rank_; }
  int32_t win() const { return win_; }
  int32_t lose() const { return lose_; }
  int32_t attack() const { return attack_; }
  const std::string& nickname() const { return nickname_; }
  // The viewed grade, replaced by the one the endpoint holds as the new grade.
  int32_t grade() const { return grade_; }
  void set_grade(int32_t in_grade) { grade_ = in_grade; }
  // The typed grade; -1 until typed or for text that is not a number.
  int32_t new_grade() const { return new_grade_; }
  void set_new_grade(int32_t in_grade) { new_grade_ = in_grade; }

 private:
  std::string uid_;
  int32_t score_;
  int32_t rank_;
  int32_t win_;
  int32_t lose_;
  int32_t attack_;
  std::string nickname_;
  int32_t grade_;
  int32_t new_grade_ = -1;
};

using guild_grade_move_info_ptr = std::shared_ptr<guild_grade_move_info>;

class item : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.guild.grade_move.item";

  void set_info(const guild_grade_move_info_ptr& in_info);
  void refresh_grade();
  void onInputGrade(const std::string& in_str);
  const guild_grade_move_info_ptr& info() const { return info_; }
  engine::game_object* get_game_obj() override { return owner(); }

 private:
  void find_parts();

  engine::text* txt_name_ = nullptr;
  engine::text* txt_win_ = nullptr;
  engine::text* txt_lose_ = nullptr;
  engine::text* txt_attack_ = nullptr;
  engine::text* txt_score_ = nullptr;
  engine::text* txt_rank_ = nullptr;
  engine::input_field* input_grade_ = nullptr;
  guild_grade_move_info_ptr info_;
  bool did_find_ = false;
};

class list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.guild.grade_move.list";
  static constexpr std::string_view PREFAB_ITEM = "prefab/op_tool/grade_move_item";

  // Replaces every row by one per record, in order.
  void add_item(const std::vector<guild_grade_move_info_ptr>& in_info_list);
  int make_item(const guild_grade_move_info_ptr& in_info);
  void dispose_items();
  void reset() { dispose_items(); }
  // Every row of that uid takes the grade and shows it (found by an index).
  void set_item_grade(const std::string& in_uid, int32_t in_grade);
  const std::vector<item*>& items() const { return items_; }

 private:
  std::vector<item*> items_;
  std::unordered_map<std::string, std::vector<item*>> items_by_uid_;
};

// The grade selector: the grades the endpoint lists (0 to 2, each once).
class obj_grade : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.guild.grade_move.obj_grade";
  int send_grade_get();
  void onGradeGetAns(const lib_network::packet* in_fields);
  void reset_list();
  void reset() {
    reset_list();
    send_grade_get();
  }
  int32_t get_grade(int in_index) const;
  int32_t select_grade() const;
  const std::vector<int32_t>& grade_list() const { return grade_list_; }
  // The selector's dropdown, its child "list".
  engine::dropdown* dropdown() const;

 private:
  std::vector<int32_t> grade_list_;
};

// The guild team selector: teams 0, 1 and 2 by their names.
class obj_team : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.guild.grade_move.obj_team";
  void init_list();
  void reset_list();
  void reset() {
    reset_list();
    init_list();
  }
  int32_t get_team(int in_index) const;
  int32_t select_team() const;
  engine::dropdown* dropdown() const;

 private:
  std::vector<int32_t> team_list_;
};

class part_grade_move : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.guild.grade_move.part_grade_move";
  static constexpr std::string_view BAD_UID = "a uid holding ',' or '|' is left out of the grade list";

  void init() override;
  bool refresh(const logic::enums::obj_list&) override;
  bool reset() override;
  void onResetClick() { reset(); }
  void onLoadClick();
  void onApplyClick() { send_apply(); }
  int send_ranking_get();
  int send_new_grade_get();
  int send_apply();
  void onRankingGetAns(const lib_network::packet* in_fields);
  void onNewGradeGetAns(const lib_network::packet* in_fields);
  void onNewGradeSetAns(const lib_network::packet*) { send_ranking_get(); }
  void add_item(const std::vector<guild_grade_move_info_ptr>& in_info_list);
  void set_item_grade(const std::string& in_uid, int32_t in_grade);

  int32_t select_grade() const;
  int32_t select_team() const;
  // The "list" field for the rows' changed grades: "uid|grade" joined by
  // ","; empty when no row changed. A uid holding "," or "|" is left out.
  static std::string str_apply_list(const std::vector<item*>& in_items);
  list* get_list() const { return list_; }
  obj_grade* grade_selector() const { return obj_grade_; }
  obj_team* team_selector() const { return obj_team_; }

 private:
  void reset_grade();
  void reset_team();
  void reset_list();

  obj_grade* obj_grade_ = nullptr;
  obj_team* obj_team_ = nullptr;
  list* list_ = nullptr;
  bool did_set_up_ = false;
};

}  // namespace ns_op_tool::guild::grade_move

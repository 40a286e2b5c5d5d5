#pragma once
// The four rule sub-tabs of the guild region panel: the war's rules, the
// score rules (with a popup of the score per battle result) and the score
// and team reward rules (each with a button to the reward standards). Each
// text is built once; the score and reward texts wait for the standards.
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/part_abstract.h"

namespace ns_guild::select::stage {

class part_help_abstract : public part_abstract {
 public:
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  engine::text* txt_desc() const { return txt_desc_.get(); }

 protected:
  virtual bool needs_standards() const { return false; }
  virtual std::string make_desc() const = 0;
  virtual void onHelpClick() {}

 private:
  engine::ref<engine::text> txt_desc_;
};

class part_rule : public part_help_abstract {
 public:
  static std::string str_desc();

 protected:
  std::string make_desc() const override;
};

class part_score : public part_help_abstract {
 public:
  bool show_detail_popup() const;
  // A score below 0 as its number in red, 0 or more as "+{0}" in "#00CCCC".
  static std::string str_score(int32_t in_score);
  static std::string str_detail_type1(std::string_view in_key, int32_t in_attack_type, int32_t in_sub_type);
  static std::string str_detail_monster();
  static std::string str_detail();
  static std::string str_desc();

 protected:
  std::string make_desc() const override;
  void onHelpClick() override;
};

class part_reward_score : public part_help_abstract {
 public:
  static std::string str_desc();

 protected:
  bool needs_standards() const override { return true; }
  std::string make_desc() const override;
  void onHelpClick() override;
};

class part_reward_team : public part_help_abstract {
 public:
  static std::string str_desc();

 protected:
  bool needs_standards() const override { return true; }
  std::string make_desc() const override;
  void onHelpClick() override;
};

}  // namespace ns_guild::select::stage

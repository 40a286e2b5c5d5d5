#pragma once
// ns_input_checker::esc_input_checker: the back key (Escape on desktop).
// One persistent component; each frame in which the back key went down (and
// the battle's sleep mode is off) it runs check_cancel, which decides in a
// fixed order what that one press closes:
//   1. nothing while DISCONNECT, SERVER_EXCEPTION, RELOGIN or UPDATE shows;
//   2. in a story scene or under STORY_VIEWER: the hub's skip_confirm, if heard;
//   3. while a tutorial plays: the tutorial engine's skip question, if it takes it;
//   4. unless NICKNAME_MAKE shows: the newest stack entry is popped and acted on;
//      an entry whose action is not taken stays dropped and the order runs
//      again on the shorter stack, so stale entries are skipped one by one;
//   5. otherwise the hub's touch_back_btn.
// The stack is emptied on every scene change (reset).
#include <optional>
#include <vector>

#include "engine/component.h"

namespace ns_input_checker {

class esc_input_enum {
 public:
  enum type { POPUP = 0, PARTY_SELECT = 1, AUTO_SELECT = 2, STAT_SHOW = 3 };
};

// One stack entry; for POPUP the sub index is the popup index, else -1.
class esc_input_data {
 public:
  explicit esc_input_data(esc_input_enum::type in_type, int in_sub_index = -1)
      : type_(in_type), sub_index_(in_sub_index) {}
  esc_input_enum::type type() const noexcept { return type_; }
  int sub_index() const noexcept { return sub_index_; }
  friend bool operator==(const esc_input_data&, const esc_input_data&) = default;

 private:
  esc_input_enum::type type_;
  int sub_index_;
};

class esc_input_checker : public engine::component {
 public:
  // The live instance (the first made); null before one exists.
  static esc_input_checker* instance();

  // Removes an equal entry, then pushes the entry on top. True.
  bool add_item(esc_input_enum::type in_type, int in_sub_index = -1);
  // Removes the first equal entry; false when none matches.
  bool remove_item(esc_input_enum::type in_type, int in_sub_index = -1);
  // Takes the top entry off; none when the stack is empty.
  std::optional<esc_input_data> pop_item();
  // Empties the stack. True.
  bool reset();
  // One back-key press (see the top of this file); true when something handled it.
  bool check_cancel();

  const std::vector<esc_input_data>& items() const noexcept { return items_; }

 protected:
  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  // Steps 1 to 3; set when they decided the press (the answer in out_handled).
  bool check_before_stack(bool& out_handled) const;
  // Acts on a popped entry; true when its action was taken.
  bool act_on(const esc_input_data& in_item) const;

  std::vector<esc_input_data> items_;
};

}  // namespace ns_input_checker

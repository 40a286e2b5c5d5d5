#pragma once
// The operator tool's tab frame: `control`, the top level (user, coupon,
// guild), and the three containers under it. A container builds its inner
// tabs when it is created and acts on its first refresh only, selecting its
// first inner tab; later refreshes leave the inner panel as it was, so an
// inner panel is refreshed when its container is first shown and each time
// its inner tab is clicked. The user tab's two panels are empty.
#include <string_view>

#include "frame/component_custom_callback.h"
#include "tools/op_tool/tab_frame.h"
#include "ui/part_abstract.h"

namespace ns_op_tool {

// A tab container: a panel holding a tab frame of its own.
template <class T>
class container : public part_abstract {
 public:
  using obj_list = logic::enums::obj_list;
  int set_type(T in_type) { return frame_.set_type(in_type); }
  void onClickTab(T in_type) { frame_.onClickTab(in_type); }
  T current_type() const { return frame_.current_type(); }
  // The first refresh selects the first tab (true); later ones do nothing (false).
  bool refresh(const obj_list&) override {
    if (did_first_refresh_) return false;
    did_first_refresh_ = true;
    set_type(first_type());
    return true;
  }
  void dispose() override {
    frame_.dispose();
    part_abstract::dispose();
  }

 protected:
  virtual T first_type() const = 0;
  tab_frame<T> frame_;

 private:
  bool did_first_refresh_ = false;
};

namespace user {

namespace basic {
class part_basic : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};
}  // namespace basic

namespace goods {
class part_goods : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};
}  // namespace goods

class user : public container<int> {
 public:
  enum type { BASIC = 0, GOODS = 1 };
  void init() override;

 protected:
  int first_type() const override { return BASIC; }
};

}  // namespace user

namespace coupon {

class coupon : public container<int> {
 public:
  enum type { COUPON_TYPE = 0, GENERATE = 1, REWARD = 2, USE_INFO = 3 };
  void init() override;

 protected:
  int first_type() const override { return COUPON_TYPE; }
};

}  // namespace coupon

namespace guild {

class guild : public container<int> {
 public:
  enum type { BASIC_INFO = 0, GRADE_MOVE = 1 };
  void init() override;

 protected:
  int first_type() const override { return BASIC_INFO; }
};

}  // namespace guild

// The top level: user, coupon and guild; the user tab is selected at start.
class control : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.control";
  enum type { USER = 0, COUPON = 1, GUILD = 2 };

  int set_type(int in_type) { return frame_.set_type(in_type); }
  void onClickTab(int in_type) { frame_.onClickTab(in_type); }
  int current_type() const { return frame_.current_type(); }
  // Back to the user tab; nothing in the tool calls it.
  void reset() { set_type(USER); }
  void dispose() override {
    frame_.dispose();
    ComponentCustomCallback::dispose();
  }

 protected:
  void awake() override;

 private:
  tab_frame<int> frame_;
};

}  // namespace ns_op_tool

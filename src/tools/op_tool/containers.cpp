/*
 * Sets up the operator tool's tabs on two levels: control::awake builds the top frame and selects
 * the user tab, and each container's init builds the inner frame on its own object.
 */
#include "tools/op_tool/containers.h"

namespace ns_op_tool {

namespace user {

void user::init() {
  frame_.build(owner(), {{BASIC, "item_basic", "기본 정보", "basic"}, {GOODS, "item_goods", "재화", "goods"}});
  reset();
}

}  // namespace user

namespace coupon {

// The tabs stand in the order types, rewards, generation, use information.
void coupon::init() {
  // Each row carries its enum value, which differs from its place: REWARD is 2 but stands second.
  frame_.build(owner(), {{COUPON_TYPE, "item_coupon_type", "타입 설정", "coupon_type"},
                         {REWARD, "item_reward", "보상 설정", "reward"},
                         {GENERATE, "item_generate", "쿠폰 생성", "generate"},
                         {USE_INFO, "item_use_info", "사용 정보", "use_info"}});
  reset();
}

}  // namespace coupon

namespace guild {

void guild::init() {
  frame_.build(owner(), {{BASIC_INFO, "item_basic_info", "기본 정보", "basic_info"},
                         {GRADE_MOVE, "item_grade_move", "등급 이동", "grade_move"}});
  reset();
}

}  // namespace guild

void control::awake() {
  frame_.build(owner(), {{USER, "item_user", "유저", "user"},
                         {COUPON, "item_coupon", "쿠폰", "coupon"},
                         {GUILD, "item_guild", "세력", "guild"}});
  // Comes after build, since the frame needs its tabs before one can be selected.
  set_type(USER);
  add_event();
}

}  // namespace ns_op_tool

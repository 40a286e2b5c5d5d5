#pragma once
// The reward screens' object templates: the nine pictures under
// "prefab/reward/pic/" and the reward popups. Returns the number registered now.
namespace ns_reward {

int register_reward_pic_templates();
int register_reward_popup_templates();

}  // namespace ns_reward

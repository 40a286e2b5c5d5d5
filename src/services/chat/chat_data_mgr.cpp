#include "services/chat/chat_data_mgr.h"

#include <algorithm>

#include "guild/core/guild_info_mgr.h"
#include "services/chat/chat_ban_mgr.h"

namespace ns_chat {
namespace {

bool is_proper_channel(const chat_data& in_data) {
  if (in_data.channel() != chat_enum::channel::GUILD) return true;
  const ns_guild::guild_info_mgr& guild = ns_guild::guild_info_mgr::instance();
  return in_data.channel_sub1() == guild.my_team() && in_data.channel_sub2() == guild.my_grade();
}

}  // namespace

chat_data_mgr& chat_data_mgr::instance() {
  static chat_data_mgr mgr;
  return mgr;
}

chat_data_mgr::chat_data_mgr() : items_(channel_comparer{}) {
  items_.add(chat_enum::channel::WORLD, std::make_shared<message_list>());
  items_.add(chat_enum::channel::GUILD, std::make_shared<message_list>());
}

const chat_data_mgr::message_list* chat_data_mgr::get_list(chat_enum::channel in_channel) const {
  return items_.get_item(in_channel).get();
}

int chat_data_mgr::add_data(chat_data_ptr in_data) {
  if (!in_data) return 0;
  message_list* list = items_.get_item(in_data->channel()).get();
  if (!list || !is_proper_channel(*in_data)) return 0;
  if (std::any_of(list->begin(), list->end(), [&](const chat_data_ptr& kept) { return kept->is_same(in_data.get()); }))
    return 0;
  if (chat_ban_mgr::instance().is_exist(in_data->uid())) return 0;
  list->push_back(std::move(in_data));
  if (list->size() > static_cast<size_t>(chat_enum::MAX_ITEM_COUNT)) list->pop_front();
  return 1;
}

void chat_data_mgr::reset() {
  for (chat_enum::channel key : items_.index_list())
    if (message_list* list = items_.get_item(key).get()) list->clear();
}

}  // namespace ns_chat

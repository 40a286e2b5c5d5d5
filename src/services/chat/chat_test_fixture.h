#pragma once
// Tests only: the services' popups and devserver with the chat's popup,
// a player with a uid and nickname, empty chat stores, and a frame loop
// that runs in real time (the chat's waits are real ones).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "frame/game_info_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "network/network_settings.h"
#include "services/chat/chat.h"
#include "services/chat/chat_ban_mgr.h"
#include "services/chat/chat_connect_mgr.h"
#include "services/chat/chat_data_mgr.h"
#include "services/chat/chat_mgr.h"
#include "services/chat/chat_templates.h"
#include "services/services_test_fixture.h"

namespace chat_test {

using ns_chat::chat_enum::channel;
using index = ns_popup::popup_enum::index;

class chat_fixture : public services_test::services_fixture {
 protected:
  static constexpr const char* UID = "1000000000000001";
  static constexpr const char* NICK = "Me";

  void SetUp() override {
    services_fixture::SetUp();
    ns_chat::register_chat_popup_templates();
    game_info_mgr::instance().set_uid(UID);
    game_info_mgr::instance().set_nickname(NICK);
    reset_chat();
  }
  void TearDown() override {
    reset_chat();
    lib_network::network_settings::instance().reset();
    game_info_mgr::instance().set_uid("");
    services_fixture::TearDown();
  }
  static void reset_chat() {
    ns_chat::chat_mgr::instance().close_for_test();
    ns_chat::chat_data_mgr::instance().reset();
    ns_chat::chat_ban_mgr::instance().clear_for_test();
    ns_chat::chat_connect_mgr::instance().reset_for_test();
    ns_guild::guild_info_mgr::instance().reset();
  }

  // Frames of real time until the condition holds or the seconds ran out;
  // `in_also` runs before each frame (a second client's poll).
  bool run_for(const std::function<bool()>& in_done, double in_seconds = 5.0,
               const std::function<void()>& in_also = nullptr) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(in_seconds);
    while (!in_done() && std::chrono::steady_clock::now() < until) {
      if (in_also) in_also();
      link_.net->client().wait(2);
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return in_done();
  }

  ns_chat::chat* open_chat() {
    if (!mgr().show(index::CHAT, nullptr)) return nullptr;
    step(2);
    return dynamic_cast<ns_chat::chat*>(mgr().get_item(index::CHAT));
  }
  // The popup's lines in order, as their records hold them.
  static std::vector<ns_chat::chat_data_ptr> lines(const ns_chat::chat& in_chat) {
    std::vector<ns_chat::chat_data_ptr> out;
    const ns_chat::list* list = in_chat.get_list();
    for (int i = 0; list && i < list->data_count(); ++i) out.push_back(list->GetDataType(i)->chat_data_);
    return out;
  }
  static int system_lines(const ns_chat::chat& in_chat) {
    int count = 0;
    for (const auto& line : lines(in_chat)) count += line->type() == ns_chat::chat_enum::type::SYSTEM ? 1 : 0;
    return count;
  }
  static ns_chat::chat_data_ptr msg(channel in_channel, int in_sub1, int in_sub2, std::string in_id, std::string in_text,
                                    std::string in_date = "d") {
    return std::make_shared<ns_chat::chat_data>(ns_chat::chat_enum::type::MSG, in_channel, in_sub1, in_sub2,
                                                std::move(in_id), "nick", std::move(in_text), std::move(in_date));
  }
  static ns_chat::chat_data_mgr& store() { return ns_chat::chat_data_mgr::instance(); }
  static size_t stored(channel in_channel) { return store().get_list(in_channel)->size(); }
};

}  // namespace chat_test

#include "network/http_connect.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/time.h"
#include "network/url_policy.h"
#include "network/util_string.h"

namespace lib_network {

http_connect& http_connect::instance() {
  static http_connect one(ip_info_mgr::instance());
  return one;
}

http_connect::http_connect(ip_info_mgr& in_ip_mgr, real_clock in_clock)
    : ip_mgr_(in_ip_mgr), clock_(std::move(in_clock)) {
  if (!clock_) clock_ = [] { return engine::wall_time_since_startup(); };
}

http_connect::~http_connect() {
  // Only the app that is still current can be told; a gone app took its hooks with it.
  if (is_attached_to_current()) app_->remove_tick_hook(hook_id_);
}

bool http_connect::is_attached_to_current() const {
  const engine::app* current = engine::app::current();
  return app_ != nullptr && app_ == current && app_serial_ == current->serial();
}

int http_connect::attach(engine::app& in_app) {
  // The address alone cannot tell a new app from a destroyed one at the same place.
  if (app_ == &in_app && app_serial_ == in_app.serial()) return 1;
  if (is_attached_to_current()) app_->remove_tick_hook(hook_id_);
  hook_id_ = in_app.add_tick_hook(engine::tick_phase::http, [this] { poll(); });
  app_ = hook_id_ > 0 ? &in_app : nullptr;
  app_serial_ = in_app.serial();
  return hook_id_ > 0 ? 1 : 0;
}

void http_connect::log(const std::string& in_line) const {
  if (log_) {
    log_(in_line);
    return;
  }
  engine::report(TAG, in_line);
}

http_connect::rotated_url http_connect::next_url(std::string_view in_name) {
  std::string pattern = ip_mgr_.pop_full_ip();
  if (pattern.empty()) return {};
  std::string url = pattern;
  if (size_t at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, in_name);
  return {std::move(url), std::move(pattern)};
}

std::string http_connect::make_url(std::string_view in_name) { return next_url(in_name).url; }

bool http_connect::is_exist(std::string_view in_name) const {
  for (const auto& item : items_)
    if (item->packet_name() == in_name) return true;
  return false;
}

int http_connect::send(std::string_view in_name, std::optional<form_data> in_form, answer_callback in_callback,
                       bool in_is_direct, bool in_is_unique) {
  if (in_name.empty() || (is_error_ && !in_is_direct)) return 0;
  if (in_is_unique && is_exist(in_name)) return 0;
  rotated_url target = next_url(in_name);
  if (target.url.empty()) {
    // Every address was given up while a failed request waits: its retry or
    // the player's resend brings them back, so this is no reason for a relogin.
    if (!in_is_direct && has_waiting_failure()) {
      log("refused " + std::string(in_name) + ": no game address left while " + items_.front()->packet_name() +
          " waits");
      return 0;
    }
    return refuse(in_name, in_is_direct, "no game address left");
  }
  auto item = std::make_shared<packet_data>(in_name, target.url, std::move(in_form), std::move(in_callback),
                                            target.server_ip);
  return accept(std::move(item), in_is_direct);
}

int http_connect::send_with_url(std::string_view in_name, std::string_view in_url, std::optional<form_data> in_form,
                                answer_callback in_callback, bool in_is_direct, bool in_is_unique,
                                std::optional<header_list> in_headers) {
  if (in_name.empty() || in_url.empty() || (is_error_ && !in_is_direct)) return 0;
  if (in_is_unique && is_exist(in_name)) return 0;
  if (!is_allowed_url(in_url)) return refuse(in_name, in_is_direct, "address outside the policy");
  auto item = std::make_shared<packet_data>(in_name, in_url, std::move(in_form), std::move(in_callback), "",
                                            std::move(in_headers));
  return accept(std::move(item), in_is_direct);
}

int http_connect::refuse(std::string_view in_name, bool in_is_direct, std::string_view in_why) {
  const std::string name(in_name);
  log("refused " + name + ": " + std::string(in_why));
  // A direct send fails silently (it is the debug log of the error paths).
  if (!in_is_direct) event_send_refused.dispatch(name);
  return 0;
}

int http_connect::accept(std::shared_ptr<packet_data> in_packet, bool in_is_direct) {
  const int result = in_is_direct ? send_direct(*in_packet) : enqueue(in_packet);
  if (result != 0) {
    static const form_data none;  // a reference to either, so no request's form is copied
    const form_data* form = in_packet->data_list();
    event_request_accepted.dispatch(in_packet->packet_name(), form != nullptr ? *form : none);
  }
  return result;
}

int http_connect::enqueue(std::shared_ptr<packet_data> in_packet) {
  if (add_item(std::move(in_packet)) == 0) return 0;
  // An idle queue posts in this frame; a held one waits for the player's
  // resend, which must not be preempted by whatever is queued after the failure.
  if (routine_ == routine_state::none && !is_held_) start_routine();
  return 1;
}

int http_connect::send_direct(const packet_data& in_packet) {
  answer_callback callback = in_packet.callback();
  const uint64_t session = session_id_;
  client_.post(
      in_packet.url(), in_packet.data_list(),
      [this, callback, session](const http_result& in_result) {
        if (!in_result.is_ok || !callback) return;  // a direct send fails silently
        if (session != session_id_) return;         // sent before a reset: its handler belongs to the old session
        auto fields = retrieve_packet(in_result.body);
        callback(fields ? &*fields : nullptr);
      },
      in_packet.headers());
  return 1;
}

bool http_connect::has_waiting_failure() const {
  if (items_.empty()) return false;
  return is_held_ || routine_ == routine_state::wait_retry || items_.front()->try_count() > 0;
}

int http_connect::resend() {
  if (is_error_ || items_.empty()) return 0;
  is_held_ = false;
  if (routine_ == routine_state::posting) client_.cancel(transfer_id_);
  start_routine();
  return 1;
}

int http_connect::reset(bool in_is_error) {
  items_.clear();
  is_error_ = in_is_error;
  is_held_ = false;
  // Nothing begun before the reset may reach the new session: the queued
  // transfer is dropped with its routine (its answer would run the old
  // handler, its failure would count tries and raise a disconnect), and the
  // answers of direct sends still on their way skip their handlers. A direct
  // send's request itself still goes out (the debug log of an error path).
  if (routine_ == routine_state::posting) client_.cancel(transfer_id_);
  routine_ = routine_state::none;
  ++routine_id_;
  ++session_id_;
  // A new session (the login scene's start) talks to the game servers again
  // even when an outage had disabled every address.
  if (!in_is_error) ip_mgr_.revive();
  return 1;
}

std::optional<packet> http_connect::retrieve_packet(std::string_view in_text, bool) {
  std::string_view text = util_string::instance().check_exception_string(in_text);
  if (text.empty()) return std::nullopt;
  const char* at = text.data();
  const char* const end = at + text.size();
  packet fields;
  fields.reserve(static_cast<size_t>(std::count(at, end, '|')) + 1);
  while (true) {
    const char* bar = static_cast<const char*>(std::memchr(at, '|', static_cast<size_t>(end - at)));
    if (bar == nullptr) {
      fields.emplace_back(at, end);
      return fields;
    }
    fields.emplace_back(at, bar);
    at = bar + 1;
  }
}

int http_connect::disconnect(const std::string& in_reason, const std::string& in_url) {
  if (debug_log_) debug_log_(in_url);
  if (!dispatch_disconnect(in_reason)) log("disconnect: " + in_reason + " (no listener)");
  return 1;
}

bool http_connect::dispatch_disconnect(const std::string& in_reason) { return event_disconnect.dispatch(in_reason); }

int http_connect::add_item(std::shared_ptr<packet_data> in_packet) {
  if (!in_packet) return 0;
  for (const auto& item : items_)
    if (item == in_packet) return 0;
  items_.push_back(std::move(in_packet));
  return 1;
}

const packet_data* http_connect::get_item(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(items_.size())) return nullptr;
  return items_[in_index].get();
}

int http_connect::remove_item(const packet_data* in_packet) {
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if (it->get() == in_packet) {
      items_.erase(it);
      return 1;
    }
  return 0;
}

void http_connect::start_routine() {
  ++routine_id_;
  routine_step();
}

void http_connect::routine_step() {
  if (items_.empty()) {
    routine_ = routine_state::none;
    return;
  }
  std::shared_ptr<packet_data> item = items_.front();
  routine_ = routine_state::posting;
  posted_at_ = clock_();
  const uint64_t routine = routine_id_;
  transfer_id_ = client_.post(
      item->url(), item->data_list(),
      [this, routine, item](const http_result& in_result) { on_transfer_done(routine, item, in_result); },
      item->headers());
}

void http_connect::on_transfer_done(uint64_t in_routine, const std::shared_ptr<packet_data>& in_item,
                                    const http_result& in_result) {
  if (in_routine != routine_id_ || routine_ != routine_state::posting) return;
  if (in_result.is_ok) on_success(in_item, in_result.body);
  else on_failure(*in_item, in_result);
}

void http_connect::on_failure(packet_data& in_item, const http_result& in_result) {
  log("transfer failed: " + in_item.packet_name() + " at " + in_item.url() + ": " + in_result.error);
  last_error_ = in_result.error;
  // Only a game address handed out by the rotation is disabled and replaced,
  // and it is the one this request used; a fixed address (account server)
  // is tried again as it is.
  if (in_item.is_rotated()) {
    ip_mgr_.set_disable_item(in_item.server_ip());
    rotated_url next = next_url(in_item.packet_name());
    in_item.set_url(next.url);
    in_item.set_server_ip(next.server_ip);
  }
  in_item.set_try_count(in_item.try_count() + 1);
  // The server may already have applied a request with an effect (its
  // answer lost, or a 5xx): posting it again on our own could apply it
  // twice, so the player decides at the disconnect popup.
  const bool may_repeat_effect = in_result.may_be_applied && in_item.has_server_effect();
  if (may_repeat_effect || in_item.try_count() >= MAX_TRY_COUNT) {
    in_item.set_try_count(0);
    // Stopped and held first, so a listener may resend at once, and a send
    // made meanwhile does not post the head again.
    routine_ = routine_state::none;
    is_held_ = true;
    disconnect(in_item.packet_name(), in_item.url());
    return;
  }
  routine_ = routine_state::wait_retry;
  resume_time_ = clock_() + RETRY_DELAY_SECONDS;
}

void http_connect::on_success(const std::shared_ptr<packet_data>& in_item, const std::string& in_body) {
  // A game server answered after every address had been given up (the
  // resend of the disconnect popup): the outage is over, so the lists are
  // usable again instead of refusing every later request.
  if (in_item->is_rotated()) ip_mgr_.revive();
  last_error_.clear();
  // Stays queued while its handler runs, so a unique twin sent from there is refused.
  routine_ = routine_state::wait_frame;
  resume_poll_ = poll_count_ + 1;
  auto fields = retrieve_packet(in_body);
  last_answered_ = in_item->packet_name();
  if (in_item->callback()) in_item->callback()(fields ? &*fields : nullptr);
  remove_item(in_item.get());  // a handler that restarted the routine set its own state
}

void http_connect::poll() {
  ++poll_count_;
  // The queue moves on first, so a request it posts counts as this frame's
  // and its answer comes in a later frame, as every other one's.
  if (routine_ == routine_state::wait_frame && poll_count_ >= resume_poll_) routine_step();
  else if (routine_ == routine_state::wait_retry && clock_() >= resume_time_) routine_step();
  client_.poll();
}

void http_connect::wait_for_answers() { client_.settle(); }

void http_connect::wait_for_retry() const {
  if (routine_ != routine_state::wait_retry) return;
  const double left = resume_time_ - clock_();
  if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

namespace {

// "host:port" of an address, for a person to read.
std::string server_of(std::string_view in_url) {
  if (const size_t scheme = in_url.find("://"); scheme != std::string_view::npos) in_url.remove_prefix(scheme + 3);
  return std::string(in_url.substr(0, in_url.find('/')));
}

}  // namespace

std::string http_connect::wait_text() const {
  if (items_.empty()) return {};
  const packet_data& head = *items_.front();
  const std::string tries = " (try " + std::to_string(head.try_count() + 1) + " of " + std::to_string(MAX_TRY_COUNT) + ")";
  if (routine_ == routine_state::posting) {
    const double waited = clock_() - posted_at_;
    if (waited < WAIT_TEXT_AFTER_SECONDS) return {};
    return "Waiting for the server at " + server_of(head.url()) + ": " + head.packet_name() + ", " +
           std::to_string(static_cast<int>(waited)) + " s" + (head.try_count() > 0 ? tries : "");
  }
  if (routine_ == routine_state::wait_retry)
    return "No answer from " + server_of(head.url()) + " (" + last_error_ + "); trying again" + tries;
  return {};
}

}  // namespace lib_network


#pragma once
// ns_shop::iap::iap_info_mgr: how often each product was bought in the
// current period, as the server last reported it (plus the packages granted
// since). Kept in memory only; only catalogue products get a record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/data_struct.h"

namespace ns_shop::iap {

class iap_info {
 public:
  iap_info(std::string in_product_id, int32_t in_buy_count)
      : product_id_(std::move(in_product_id)), buy_count_(in_buy_count) {}
  const std::string& product_id() const { return product_id_; }
  int32_t buy_count() const { return buy_count_; }

 private:
  friend class iap_info_mgr;
  std::string product_id_;
  int32_t buy_count_;
};

class iap_info_mgr {
 public:
  static iap_info_mgr& instance();

  // 0 without a record.
  int32_t get_buy_count(const std::string& in_product_id) const;
  // Null for an empty id or without a record.
  std::shared_ptr<const iap_info> get_item(const std::string& in_product_id) const;
  // One more buy; a first buy of a catalogue product makes its record. 1 when counted.
  int add_buy_count(const std::string& in_product_id);
  // Replaces the record; 0 for a negative count or a product the catalogue lacks.
  int add_item(const std::string& in_product_id, int32_t in_buy_count);
  int reset() { return items_.reset(); }
  const std::vector<std::string>& index_list() const { return items_.index_list(); }

 private:
  iap_info_mgr() = default;
  data_struct<std::string, std::shared_ptr<iap_info>> items_;
};

}  // namespace ns_shop::iap

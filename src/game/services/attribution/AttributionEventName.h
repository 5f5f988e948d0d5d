/*
 * Compile-time C strings, with no state and nothing to run. Most members spell their own name; the
 * aliases take the value of an earlier member, so code that receives one gets the other event's
 * string and cannot tell the two apart.
 */
#pragma once

namespace qv {

/// The attribution service issues a token for each event. These are the names of the service keys that hold them; four
/// events share the token of another.
struct AttributionEventName {
  static constexpr const char* vx_ad_impression = "vx_ad_impression";
  static constexpr const char* vx_first_open = "vx_first_open";
  static constexpr const char* vx_iap = "vx_iap";
  // The value here is "vx_ad_impression". The target must stand above its alias, because an
  // initializer inside the class sees only the members declared before it.
  static constexpr const char* rw_prompt = vx_ad_impression;
  // Holds "vx_first_open", so a count made by this string mixes both events.
  static constexpr const char* rw_click = vx_first_open;
  static constexpr const char* iap_prompt = "iap_prompt";
  // Follows `iap_prompt`: a new value there changes this event too.
  static constexpr const char* iap_purchase = iap_prompt;
  static constexpr const char* purchase_gem_1 = "purchase_gem_1";
  static constexpr const char* purchase_gem_2 = "purchase_gem_2";
  static constexpr const char* purchase_gem_3 = "purchase_gem_3";
  static constexpr const char* purchase_gem_4 = "purchase_gem_4";
  static constexpr const char* purchase_gem_5 = "purchase_gem_5";
  static constexpr const char* purchase_gem_6 = "purchase_gem_6";
  static constexpr const char* purchase_trail_1 = "purchase_trail_1";
  static constexpr const char* purchase_trail_2 = "purchase_trail_2";
  static constexpr const char* purchase_special_rare = "purchase_special_rare";
  static constexpr const char* purchase_special_epic = "purchase_special_epic";
  static constexpr const char* purchase_starter = "purchase_starter";
  static constexpr const char* purchase_arena = "purchase_arena";
  static constexpr const char* purchase_head_1 = "purchase_head_1";
  static constexpr const char* purchase_head_2 = "purchase_head_2";
  static constexpr const char* purchase_head_3 = "purchase_head_3";
  static constexpr const char* purchase_remove_ad = "purchase_remove_ad";
  static constexpr const char* purchase_sale_1 = "purchase_sale_1";
  static constexpr const char* purchase_sale_2 = "purchase_sale_2";
  static constexpr const char* purchase_sale_3 = "purchase_sale_3";
  static constexpr const char* purchase_sale_4 = "purchase_sale_4";
  // Holds "purchase_special_epic"; to separate the two, give this one a string of its own.
  static constexpr const char* purchase_future_card = purchase_special_epic;
};

}  // namespace qv

#pragma once
// The game's remote-configuration keys: a member's name is the custom key read from the
// kit's remote configuration. Value 6 names no key; the members after it keep their numbers.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(KeyRemoteConfig, level_show_inter, session_start_show_appopen, level_campaign_config,
           rate_level_config, rate_inter_open, rate_inter_resume, sticker_unlock_consume = 7,
           level_show_rate, duration_show_rate, eye_sticker_ads, gacha_free_while_egg_empty,
           ad_break_choose, ad_break_open, order_egg, coin_first, coin_get_more_egg,
           coin_refund_normal, coin_refund_epic)

}  // namespace game

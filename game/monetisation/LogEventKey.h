#pragma once
// The game's analytics names: a member's name is the text sent. A name ending in "_" is a
// prefix its sender completes with a number; the "inter_" event names double as interstitial
// placements.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(LogEventKey, show_disconnect_network, reconnect_network, campaign_open_, home_view,
           home_setting, home_battle, home_daily_task, home_daily_reward, home_get_egg,
           starter_layer_screen, middle_layer_screen, finisher_layer_screen, build_screen,
           sticker_screen, collection_screen, click_done, coin_pack_show, coin_pack_get,
           coin_pack_done, campaign_ad_total_view_, campaign_ad_inter_view, campaign_ad_video_view,
           sticker_egg, funnel_user, more_egg_get, more_egg_done, more_egg_reroll, more_egg_close,
           inter_model_done, inter_egg_progress, inter_coin_pack, inter_screen_choose_egg,
           inter_screen_open_egg, inter_screen_congratulation, inter_egg_done)

// Parameter names of the game's events.
NAMED_ENUM(ParamGameplayEvent, level_name, level_mode, resource_amount, resource_amount_type_2,
           is_first_time, resource_in, resource_out, resource_in_type_2, resource_out_type_2,
           result, is_win, play_time, inter_show, video_reward, banner_show, native_show, mrec_show,
           aoa_show, revenue_in_level, checkpoint, day, session, internet_status, hero_id, number,
           time_get, egg_open, theme_egg, id)

// Parameter names of the ad events.
NAMED_ENUM(ParamAdEvent, ad_platform, ad_placement, ad_source, ad_unit_name, ad_error_message,
           ad_duration, ad_first, internet_status, ad_distance)

// User properties; each is remembered in the save document as "UserProperty_" + name.
NAMED_ENUM(UserProperty, up_level, up_mode, day_count, session_count)

// Play modes; only campaign is ever sent.
NAMED_ENUM(TypeModePlay, campaign, challenge, match3)

// The status of an avatar download.
NAMED_ENUM(ErrorStatus, Done, Error)

}  // namespace game

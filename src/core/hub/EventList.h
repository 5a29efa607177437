/*
 * Names the strings by which events, sounds and vibrations are addressed, grouped by area. Raised
 * keys go to the listeners below the hub and notified keys to the observers of that key, so a key
 * sent on one channel is not heard on the other. Compare a key as a std::string_view, as the
 * listeners receive it: == between two of these arrays would compare addresses and not text.
 */
#pragma once

/// The keys of the two event channels, and the ids of sounds and vibrations. Keys compare exactly, letter case
/// included.
namespace Vorn::EventList {

// A key of its own, distinct from "Audio.NONE" and "Haptic.NONE".
inline constexpr char NONE[] = "NONE";
inline constexpr char SAVE_DATA[] = "SAVE_DATA";

namespace GamePlay {

// Raised.
inline constexpr char APPLY_AB_TEST[] = "GamePlay.APPLY_AB_TEST";
// A listener receives every raised key and has to pick out its own by comparing, as
// HapticController does with LEVEL_WIN.
inline constexpr char NEW_GAME[] = "GamePlay.NEW_GAME";
// HapticController answers this by pushing the vibration setting to tracking.
inline constexpr char LEVEL_WIN[] = "GamePlay.LEVEL_WIN";
inline constexpr char LEVEL_LOSE[] = "GamePlay.LEVEL_LOSE";
inline constexpr char LEVEL_SKIP[] = "GamePlay.LEVEL_SKIP";
inline constexpr char LEVEL_CONTINUE[] = "GamePlay.LEVEL_CONTINUE";
inline constexpr char LEVEL_CLEAR[] = "GamePlay.LEVEL_CLEAR";
inline constexpr char END_LEVEL_ADS[] = "GamePlay.END_LEVEL_ADS";
inline constexpr char DRIVE_OUT_CAR_MOVE[] = "GamePlay.DRIVE_OUT_CAR_MOVE";
inline constexpr char ZOOMJAM_CAR_MOVE[] = "GamePlay.ZOOMJAM_CAR_MOVE";
inline constexpr char UNPUZZLE_CAR_MOVE[] = "GamePlay.UNPUZZLE_CAR_MOVE";
/// p0: bool, whether the billboard shows. p1: Vec3, where.
inline constexpr char ADVERTY_NEW_GAME[] = "GamePlay.ADVERTY_NEW_GAME";
// This value begins with "Gameplay", unlike the "GamePlay" of LEVEL_WIN. Use the constant and not
// a typed string, since a difference in one letter makes another key.
inline constexpr char UPDATE_AUDIO_SETTINGS[] = "Gameplay.UPDATE_AUDIO_SETTINGS";
inline constexpr char SHOW_FULL_SCREEN_BY_MEDIATION_ADS[] = "Gameplay.SHOW_FULL_SCREEN_BY_MEDIATION_ADS";
inline constexpr char HIDE_FULL_SCREEN_BY_MEDIATION_ADS[] = "Gameplay.HIDE_FULL_SCREEN_BY_MEDIATION_ADS";

// Notified.
inline constexpr char GOLD_CHANGE[] = "GamePlay.GOLD_CHANGE";
// PlayerSecret notifies this and the gold, ticket, helicopter, hint and lives keys from its
// setters, after the new value is stored. No data comes along, so an observer reads the amount
// from the profile. The call is made even when the value is the same as before.
inline constexpr char GEM_CHANGE[] = "GamePlay.GEM_CHANGE";
inline constexpr char TICKET_CHANGE[] = "GamePlay.TICKET_CHANGE";
inline constexpr char HELICOPTER_CHANGE[] = "GamePlay.HELICOPTER_CHANGE";
inline constexpr char HINT_CHANGE[] = "GamePlay.HINT_CHANGE";
inline constexpr char LIVES_TO_PLAY_CHANGE[] = "GamePlay.LIVES_TO_PLAY_CHANGE";
inline constexpr char PAUSE_TIMER[] = "GamePlay.PAUSE_TIMER";
inline constexpr char RESUME_TIMER[] = "GamePlay.RESUME_TIMER";
inline constexpr char SKIP_HOME_RESCUE[] = "GamePlay.SKIP_HOME_RESCUE";
// Spelt "Gameplay" as well, though its neighbours among the notified keys use "GamePlay".
inline constexpr char RESET_WATCH_ADS_DAILY[] = "Gameplay.RESET_WATCH_ADS_DAILY";
/// Carries one bool: whether the unlock succeeded.
inline constexpr char UNLOCK_CHALLENGE[] = "GamePlay.UNLOCK_CHALLENGE";

} // namespace GamePlay

namespace Service {

inline constexpr char FIREBASE_LOADED[] = "Service.FIREBASE_LOADED";
inline constexpr char FACEBOOK_LOADED[] = "Service.FACEBOOK_LOADED";
inline constexpr char INIT_AD_DONE[] = "Service.INIT_AD_DONE";
inline constexpr char REMOTE_CONFIG_LOADED[] = "Service.REMOTE_CONFIG_LOADED";
/// p0: int64_t, the interstitials shown so far.
inline constexpr char PUSH_SHOW_INTER[] = "Service.PUSH_SHOW_INTER";
inline constexpr char COUNT_ONE_SEC[] = "Service.COUNT_ONE_SEC";
inline constexpr char UPDATE_TIME_SERVER[] = "Service.UPDATE_TIME_SERVER";
inline constexpr char ON_ADD_ANALYTIC_SAVE_DATA[] = "Service.ON_ADD_ANALYTIC_SAVE_DATA";
inline constexpr char LOAD_SCENE[] = "Service.LOAD_SCENE";

} // namespace Service

namespace Audio {

inline constexpr char AUDIO_NONE[] = "Audio.NONE";
inline constexpr char BACKGROUND[] = "Audio.BACKGROUND";
inline constexpr char CLICK_BUTTON_PLAY[] = "Audio.CLICK_BUTTON_PLAY";
// Some names here also exist in Haptic, so qualify them with their namespace. The prefix keeps the
// values apart: "Audio.CLICK_BUTTON_OTHER" is not the id of the vibration with the same name.
inline constexpr char CLICK_BUTTON_OTHER[] = "Audio.CLICK_BUTTON_OTHER";
inline constexpr char CLAIM_GOLD[] = "Audio.CLAIM_GOLD";
inline constexpr char CLAIM_TICKET[] = "Audio.CLAIM_TICKET";
inline constexpr char LUCKY_WHEEL_SPIN[] = "Audio.LUCKY_WHEEL_SPIN";
inline constexpr char LUCKY_WHEEL_REWARD[] = "Audio.LUCKY_WHEEL_REWARD";
inline constexpr char UNLOCK_NEW_CAR[] = "Audio.UNLOCK_NEW_CAR";
inline constexpr char UNLOCK_NEW_TRAIL[] = "Audio.UNLOCK_NEW_TRAIL";
inline constexpr char CAR_MOVE[] = "Audio.CAR_MOVE";
inline constexpr char CAR_CRASH[] = "Audio.CAR_CRASH";
inline constexpr char PEDESTRIAN_CRASH[] = "Audio.PEDESTRIAN_CRASH";
inline constexpr char HELPER_HINT[] = "Audio.HELPER_HINT";

} // namespace Audio

namespace Haptic {

// HapticController has no special case for this id. It is silent as long as no preset carries it,
// or the preset's pattern is silent.
inline constexpr char HAPTIC_NONE[] = "Haptic.NONE";
// PlayHaptic and PlayHapticBeat look these ids up by their text, so a changed value needs the same
// change in any preset that spells it out.
inline constexpr char CLICK_BUTTON_PLAY[] = "Haptic.CLICK_BUTTON_PLAY";
inline constexpr char CLICK_BUTTON_OTHER[] = "Haptic.CLICK_BUTTON_OTHER";
inline constexpr char CAR_MOVE[] = "Haptic.CAR_MOVE";
inline constexpr char CAR_CRASH[] = "Haptic.CAR_CRASH";
inline constexpr char CLAIM_GOLD[] = "Haptic.CLAIM_GOLD";

} // namespace Haptic

} // namespace Vorn::EventList

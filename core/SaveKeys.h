#pragma once

// Every key the game keeps in the store (the configured prefix goes in front of each). Per-item keys
// append the item's decimal number to the base key with no separator. Keys are never renamed or
// reused: a new stored value gets a new key.
namespace game::keys {

inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* CurrentPointPerLevel = "CurrentPointPerLevel";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Music = "Music";
inline constexpr const char* Push = "Push";
inline constexpr const char* GameScreen = "GameScreen";
inline constexpr const char* IsView = "IsView";
inline constexpr const char* PrivacyPolicyOnStart = "PrivacyPolicyOnStart";
inline constexpr const char* OpenPanzer = "OpenPanzer";
inline constexpr const char* MaxSpec = "MaxSpec";
inline constexpr const char* ItemControllerNumSpec = "ItemControllerNumSpec";
inline constexpr const char* ItemControllerIsLoot = "ItemControllerIsLoot";
inline constexpr const char* ItemControllerLootSpec = "ItemControllerLootSpec";
inline constexpr const char* ItemControllerField = "ItemControllerField";
inline constexpr const char* LayerState = "LayerState";
// Boxes still waiting for an empty slot, oldest first, so that a restart loses none.
inline constexpr const char* BoxQueue = "BoxQueue";
inline constexpr const char* PlayerCoinMain = "PlayerCoinMain";
inline constexpr const char* PlayerCoinPower = "PlayerCoinPower";
inline constexpr const char* TimeLastVisitPlace = "TimeLastVisitPlace";
inline constexpr const char* PlayerDonate = "PlayerDonate";
inline constexpr const char* CostShopItemMain = "CostShopItemMain";
inline constexpr const char* CostShopItemPower = "CostShopItemPower";
inline constexpr const char* NumberAddUnit = "NumberAddUnit";
inline constexpr const char* Discont = "Discont";
inline constexpr const char* LevelOff = "LevelOff";
inline constexpr const char* LevelIncrease = "LevelIncrease";
inline constexpr const char* CoinBoosterEndlessScale = "CoinBoosterEndlessScale";
inline constexpr const char* CoinBoosterEndlessIsActive = "CoinBoosterEndlessIsActive";
inline constexpr const char* SpeedBoosterEndTime = "SpeedBoosterEndTime";
inline constexpr const char* CoinBoosterEndTime = "CoinBoosterEndTime";
inline constexpr const char* RouletteCountAttempts = "RouletteCountAttempts";
// The prize of a spin, grade × 8 + sector, from the release of the lever until it is paid; a quit
// or crash in between leaves it for the next start.
inline constexpr const char* RouletteSpinPrize = "RouletteSpinPrize";
inline constexpr const char* BuildGarageLevel = "BuildGarageLevel";
inline constexpr const char* BuildStorageLevel = "BuildStorageLevel";
inline constexpr const char* BuildMissionLevel = "BuildMissionLevel";
inline constexpr const char* BuildRouletteLevel = "BuildRouletteLevel";
inline constexpr const char* BuildBoostsLevel = "BuildBoostsLevel";
inline constexpr const char* MissionDaily = "MissionDaily";
// The full local date ("MM/dd/yyyy") of the last draw, so that only a later date draws again.
inline constexpr const char* MissionDailyDate = "MissionDailyDate";
inline constexpr const char* MissionDailyFirstMission = "MissionDailyFirstMission";
inline constexpr const char* MissionDailySecondMission = "MissionDailySecondMission";
// Suffixes after a mission's own key.
inline constexpr const char* MissionCurrentDay = "CurrentDay";
inline constexpr const char* MissionCurrentCount = "CurrentCount";
inline constexpr const char* MissionReward = "Reward";
// "Achievement" + number + one of the suffixes.
inline constexpr const char* Achievement = "Achievement";
inline constexpr const char* AchievementCurrentRewardIndex = "CurrentRewardIndex";
inline constexpr const char* AchievementCurrentCount = "CurrentCount";

}  // namespace game::keys

/*
 * Gives the keys of the text table names that the compiler checks: a misspelt constant does not
 * build, while a misspelt literal would go unnoticed until the lookup. Two styles of key live
 * here. Constants directly in texts hold plain words or phrases; those in a nested namespace hold
 * a prefix, a dot and the constant's own name. The prefix is the namespace in joined capitalised
 * words, so new_level::Title is "NewLevel.Title". The constants are plain pointers, so == on them
 * compares addresses and not text.
 */
#pragma once

// Keys of the text table (data/texts.json) that code looks up. Keys are spelled exactly as in the
// table; the table must hold each of them with both languages, and a test holds it to that.
namespace game::texts {

// Texts that code composes or shows as they are.
inline constexpr const char* AchievementsMission = "AchievementsMission";
// For the phrase keys the constant's name is no guide to spelling: spaces, case and punctuation
// stand only in the value, so copy that when editing the table.
inline constexpr const char* AllTanksValueOff = "All tanks value off";
// Begins with a small letter, as do the three wheel keys below; a capital here would be a
// different key.
inline constexpr const char* AttemptsLeft = "attempts left";
inline constexpr const char* BronzeWheel = "bronze wheel";
inline constexpr const char* SilverWheel = "silver wheel";
inline constexpr const char* GoldenWheel = "golden wheel";
// All capitals in the key, though not in the constant's name. The same goes for Improve, Free, Off
// and On.
inline constexpr const char* Build = "BUILD";
inline constexpr const char* Improve = "IMPROVE";
inline constexpr const char* CommandPostNotBuilt = "Command post not built";
inline constexpr const char* Diamond = "Diamond";
inline constexpr const char* Free = "FREE";
// Not the same entry as golden_bonus::Boxes, whose key is "GoldenBonus.Boxes"; changing the text
// of one leaves the other as it was.
inline constexpr const char* GoldenBoxes = "Golden boxes";
inline constexpr const char* IncomeBoost = "Income boost";
inline constexpr const char* IncreaseTankRevenuesByValue = "Increase tank revenues by value";
inline constexpr const char* Money = "Money";
// The exclamation mark belongs to the key; without it the string no longer equals the one in the
// table.
inline constexpr const char* NeedToImproveTheGarage = "Need to improve the garage!";
// The word order differs from CommandPostNotBuilt and WheelOfFortuneNotBuilt, in the name and in
// the key alike, so a search for "not built" in small letters misses this one.
inline constexpr const char* NotBuiltRatingBuilding = "Not built rating building";
inline constexpr const char* Off = "OFF";
inline constexpr const char* On = "ON";
// The name is shortened, but the key is the whole sentence with its final mark. Rewording what the
// player reads is done in the table's texts; altering this string changes which entry is looked
// up.
inline constexpr const char* RatingBuildingInNextUpdates =
    "Rating building will be available in the next updates!";
// A phrase key of its own, apart from the speed_boost group, whose keys start with "SpeedBoost."
// and have no space.
inline constexpr const char* SpeedBoost = "Speed boost";
inline constexpr const char* ThereAreNoPlaces = "There are no places";
inline constexpr const char* WheelOfFortuneNotBuilt = "Wheel of fortune not built";
inline constexpr const char* WillOpenAtLevel = "Will open at level";

namespace common {
// ads::Close is a separate entry, "Ads.Close". StartMenu::CloseButtonName is no text key at all
// but the name of a child object.
inline constexpr const char* Close = "Common.Close";
// Spelled "Ok" after the dot, while StartMenu::OkButtonName is "OK"; the two strings serve
// different lookups and need not agree.
inline constexpr const char* Ok = "Common.Ok";
inline constexpr const char* Claim = "Common.Claim";
// missions::Buy has the same last part but the key "Missions.Buy", so the qualifier decides which
// text appears.
inline constexpr const char* Buy = "Common.Buy";
inline constexpr const char* Level = "Common.Level";
inline constexpr const char* Max = "Common.Max";
inline constexpr const char* Watch = "Common.Watch";
}  // namespace common

namespace start_menu {
inline constexpr const char* Play = "StartMenu.Play";
inline constexpr const char* Info = "StartMenu.Info";
inline constexpr const char* Link = "StartMenu.Link";
}  // namespace start_menu

namespace info_panel {
// Many groups have a Title and several a Text. Keep the group's name at the point of use, since
// pulling two groups in with using directives makes a bare Title ambiguous.
inline constexpr const char* Title = "InfoPanel.Title";
inline constexpr const char* Text = "InfoPanel.Text";
inline constexpr const char* MoreInfo = "InfoPanel.MoreInfo";
}  // namespace info_panel

namespace loading {
inline constexpr const char* Text = "Loading.Text";
}  // namespace loading

namespace navigation {
// Wheel also occurs as buildings::Wheel, and wheel in small letters is a group of its own;
// "Navigation.Wheel", "Buildings.Wheel" and "Wheel.Pull" are unrelated strings.
inline constexpr const char* Wheel = "Navigation.Wheel";
inline constexpr const char* Missions = "Navigation.Missions";
inline constexpr const char* Main = "Navigation.Main";
inline constexpr const char* Buildings = "Navigation.Buildings";
inline constexpr const char* Shop = "Navigation.Shop";
inline constexpr const char* Achievements = "Navigation.Achievements";
inline constexpr const char* Rating = "Navigation.Rating";
}  // namespace navigation

namespace settings {
inline constexpr const char* Title = "Settings.Title";
inline constexpr const char* Sound = "Settings.Sound";
inline constexpr const char* Music = "Settings.Music";
inline constexpr const char* Notifications = "Settings.Notifications";
inline constexpr const char* Community = "Settings.Community";
inline constexpr const char* MoreGames = "Settings.MoreGames";
inline constexpr const char* Privacy = "Settings.Privacy";
}  // namespace settings

namespace track {
inline constexpr const char* Places = "Track.Places";
// Shares its last part with golden_bonus::Income; the keys are "Track.Income" and
// "GoldenBonus.Income".
inline constexpr const char* Income = "Track.Income";
}  // namespace track

namespace shop {
inline constexpr const char* Title = "Shop.Title";
inline constexpr const char* UnitsTab = "Shop.UnitsTab";
inline constexpr const char* ImprovementsTab = "Shop.ImprovementsTab";
inline constexpr const char* Speed = "Shop.Speed";
inline constexpr const char* Profit = "Shop.Profit";
inline constexpr const char* Sale = "Shop.Sale";
}  // namespace shop

namespace quick_buy {
inline constexpr const char* Choose = "QuickBuy.Choose";
}  // namespace quick_buy

namespace upgrades {
inline constexpr const char* IncomeTitle = "Upgrades.IncomeTitle";
inline constexpr const char* DiscountTitle = "Upgrades.DiscountTitle";
}  // namespace upgrades

namespace buy_money {
inline constexpr const char* Title = "BuyMoney.Title";
inline constexpr const char* Text = "BuyMoney.Text";
inline constexpr const char* OneHour = "BuyMoney.OneHour";
inline constexpr const char* FourHours = "BuyMoney.FourHours";
inline constexpr const char* TwelveHours = "BuyMoney.TwelveHours";
inline constexpr const char* OneDay = "BuyMoney.OneDay";
}  // namespace buy_money

namespace new_level {
inline constexpr const char* Title = "NewLevel.Title";
inline constexpr const char* Rewards = "NewLevel.Rewards";
inline constexpr const char* NextDiamonds = "NewLevel.NextDiamonds";
// new_unit has its own Continue, so the two wordings can differ without a change to code.
inline constexpr const char* Continue = "NewLevel.Continue";
}  // namespace new_level

namespace new_unit {
inline constexpr const char* Title = "NewUnit.Title";
inline constexpr const char* Continue = "NewUnit.Continue";
}  // namespace new_unit

namespace offline {
inline constexpr const char* Title = "Offline.Title";
inline constexpr const char* Text = "Offline.Text";
inline constexpr const char* Collect = "Offline.Collect";
}  // namespace offline

namespace speed_boost {
inline constexpr const char* Title = "SpeedBoost.Title";
inline constexpr const char* Text = "SpeedBoost.Text";
inline constexpr const char* Limit = "SpeedBoost.Limit";
}  // namespace speed_boost

namespace golden_bonus {
inline constexpr const char* Title = "GoldenBonus.Title";
inline constexpr const char* Boxes = "GoldenBonus.Boxes";
inline constexpr const char* Income = "GoldenBonus.Income";
}  // namespace golden_bonus

namespace boosts {
// The group boosts is distinct from buildings::Boosts, whose key is "Buildings.Boosts".
inline constexpr const char* EndlessBonus = "Boosts.EndlessBonus";
}  // namespace boosts

namespace wheel {
inline constexpr const char* Pull = "Wheel.Pull";
inline constexpr const char* AddSpin = "Wheel.AddSpin";
inline constexpr const char* Prize = "Wheel.Prize";
}  // namespace wheel

namespace missions {
inline constexpr const char* Title = "Missions.Title";
inline constexpr const char* New = "Missions.New";
inline constexpr const char* Ads = "Missions.Ads";
inline constexpr const char* Buy = "Missions.Buy";
// tutorial::Merge is another entry, "Tutorial.Merge".
inline constexpr const char* Merge = "Missions.Merge";
inline constexpr const char* MaxBoost = "Missions.MaxBoost";
}  // namespace missions

namespace achievements {
inline constexpr const char* Title = "Achievements.Title";
inline constexpr const char* Complete = "Achievements.Complete";
}  // namespace achievements

namespace buildings {
inline constexpr const char* Title = "Buildings.Title";
// From here on the keys come in pairs, a name and the same name with Text added, as
// "Buildings.Garage" and "Buildings.GarageText". Keep both halves together when adding or renaming
// one.
inline constexpr const char* Garage = "Buildings.Garage";
inline constexpr const char* GarageText = "Buildings.GarageText";
inline constexpr const char* Storage = "Buildings.Storage";
inline constexpr const char* StorageText = "Buildings.StorageText";
inline constexpr const char* Boosts = "Buildings.Boosts";
inline constexpr const char* BoostsText = "Buildings.BoostsText";
inline constexpr const char* Wheel = "Buildings.Wheel";
inline constexpr const char* WheelText = "Buildings.WheelText";
inline constexpr const char* CommandPost = "Buildings.CommandPost";
inline constexpr const char* CommandPostText = "Buildings.CommandPostText";
inline constexpr const char* Rating = "Buildings.Rating";
inline constexpr const char* RatingText = "Buildings.RatingText";
}  // namespace buildings

namespace ads {
inline constexpr const char* QuestionProduct = "Ads.QuestionProduct";
inline constexpr const char* QuestionCharge = "Ads.QuestionCharge";
inline constexpr const char* Yes = "Ads.Yes";
inline constexpr const char* No = "Ads.No";
inline constexpr const char* Watching = "Ads.Watching";
inline constexpr const char* Reward = "Ads.Reward";
inline constexpr const char* Close = "Ads.Close";
// The desktop stand-in's advert card.
inline constexpr const char* CardTitle = "Ads.CardTitle";
inline constexpr const char* CardRewarded = "Ads.CardRewarded";
inline constexpr const char* CardInterstitial = "Ads.CardInterstitial";
inline constexpr const char* CardRewardHint = "Ads.CardRewardHint";
}  // namespace ads

namespace privacy {
// Keys of this group start with "Privacy."; settings::Privacy is the separate key
// "Settings.Privacy".
inline constexpr const char* Title = "Privacy.Title";
inline constexpr const char* Text = "Privacy.Text";
inline constexpr const char* Policy = "Privacy.Policy";
inline constexpr const char* Accept = "Privacy.Accept";
inline constexpr const char* Decline = "Privacy.Decline";
}  // namespace privacy

namespace rate {
inline constexpr const char* Title = "Rate.Title";
inline constexpr const char* Text = "Rate.Text";
inline constexpr const char* Confirm = "Rate.Confirm";
}  // namespace rate

namespace share {
// Spelled like the class engine::Button but a string constant; the share:: qualifier keeps the two
// apart.
inline constexpr const char* Button = "Share.Button";
inline constexpr const char* Text = "Share.Text";
inline constexpr const char* Title = "Share.Title";
inline constexpr const char* KeptAt = "Share.KeptAt";
}  // namespace share

namespace tutorial {
inline constexpr const char* Merge = "Tutorial.Merge";
inline constexpr const char* Track = "Tutorial.Track";
}  // namespace tutorial

}  // namespace game::texts

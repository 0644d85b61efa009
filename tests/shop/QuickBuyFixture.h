/*
 * Assembles the objects that quick-buy and money-screen tests need on top of the board scene and
 * gives the tests short helpers to set and read them. BuildMore is the hook that extends the
 * board's scene: it creates the managers, then the toast, the shop and last the panel, which
 * depends on the shop. A derived fixture can extend it again by calling it first. The setters
 * write into managers or the store directly, without going through a purchase, so a test can start
 * from the state it wants.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/ColorsKit.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Notifications.h"
#include "shop/DonateManager.h"
#include "shop/ScreenBuyMoney.h"
#include "shop/SelectUnit.h"
#include "shop/ShopController.h"
#include "shop/ShopItem.h"
#include "tests/board/BoardFixture.h"
#include "track/CoinManager.h"

namespace shoptest {

// The board of BoardFixture with the managers both selling screens talk to: money, premium, colours,
// texts, toasts, the unit shop's rows (one per unit level, no view) and the quick-buy panel with its
// list entries.
class QuickBuyFixture : public boardtest::BoardFixture {
protected:
    game::CoinManager& Coins() { return *game::CoinManager::Instance(); }
    game::DonateManager& Donate() { return *game::DonateManager::Instance(); }
    game::SelectUnit& Panel() { return *panel; }
    // The index is the unit level, counted from 0. A level out of range makes at() throw, and so
    // does a negative one, as the cast turns it into a huge index.
    game::ShopItem& Row(int level) { return *shop->items.at(static_cast<size_t>(level)); }

    void SetMoney(double amount) { Coins().GetMoney() = game::Number(amount, 0); }
    // Assigns the field itself, unlike DonateManager::AddPremium. A test that wants the reaction
    // to a changed premium should call that method instead.
    void SetPremium(int amount) { Donate().premium = amount; }
    // Every level up to highest has been made by a merge, as the store of a played game says.
    void ReachLevels(int highest) {
        // The upper end is included: ReachLevels(2) writes the keys for levels 0, 1 and 2.
        for (int i = 0; i <= highest; ++i) StoreInt(game::keys::OpenPanzer + std::to_string(i), 1);
    }
    // A price is saved under two keys per level, a float main part and an integer power. Both are
    // written here so that neither half is left over from another price.
    void StorePrice(int level, float mainPart, int powerPart) {
        engine.Store().SetFloat(game::keys::CostShopItemMain + std::to_string(level), mainPart);
        StoreInt(game::keys::CostShopItemPower + std::to_string(level), powerPart);
    }
    void FillBoard() {
        // Puts a level 0 unit into each slot, which leaves no free place for a bought one.
        for (size_t i = 0; i < slots.size(); ++i) Put(i, 0);
    }
    std::string Toast() const { return toastText->text; }
    engine::GameObject& Entry(int level) { return *panel->entries.at(static_cast<size_t>(level)); }
    std::string EntryCost(int level) {
        return Entry(level).Find(game::SelectUnit::EntryCostName)->GetComponent<engine::Text>()->text;
    }
    bool Highlighted(int level) {
        // Reads the highlight's own flag, so the answer does not depend on whether the list around
        // the entry is open.
        return Entry(level).Find(game::SelectUnit::EntryHighlightName)->ActiveSelf();
    }

    void BuildMore(engine::Scene& s) override {
        // Takes the texts from the game's data folder, so toasts and labels read as they do in the
        // game.
        s.CreateObject("LocalizationBase")->AddComponent<game::LocalizationBase>()->entries =
            game::LocalizationBase::LoadTable(game::DataFolder());
        auto* colors = s.CreateObject("ColorsKit")->AddComponent<game::ColorsKit>();
        colors->premiumButtonColor = engine::Color::FromHex(0xB45CFF);
        colors->disabledButtonColor = engine::Color::FromHex(0xC3C8D2);
        s.CreateObject("CoinManager")->AddComponent<game::CoinManager>();
        s.CreateObject("DonateManager")->AddComponent<game::DonateManager>();
        BuildToast(s);
        BuildShop(s);
        // Comes after BuildShop because the panel keeps the shop pointer and loops over its rows;
        // before that the pointer is still null.
        BuildPanel(s);
    }

    // These three are filled in by BuildMore and are null until the scene has been built. They
    // point to components that belong to scene objects, so the fixture does not delete them.
    game::ShopController* shop = nullptr;
    game::SelectUnit* panel = nullptr;
    engine::Text* toastText = nullptr;

private:
    void BuildToast(engine::Scene& s) {
        engine::GameObject* toast = s.CreateObject("MessagePanel");
        // The text sits in a child named by the constant that Notifications declares; the animator
        // goes on the parent, which is what messagePanel refers to.
        toastText = toast->CreateChild(game::Notifications::TextChildName)->AddComponent<engine::Text>();
        s.CreateObject("Notifications")->AddComponent<game::Notifications>()->messagePanel =
            toast->AddComponent<engine::Animator>();
    }

    void BuildShop(engine::Scene& s) {
        engine::GameObject* object = s.CreateObject("Shop");
        shop = object->AddComponent<game::ShopController>();
        shop->moneyIcon = engine::Sprite::Load("ui/icon_coin.svg");
        shop->premiumIcon = engine::Sprite::Load("ui/icon_gem.svg");
        shop->advertIcon = engine::Sprite::Load("ui/icon_video.svg");
        // The number of rows follows the skins table of the game data, so a level added there gets
        // its row, and through BuildPanel its list entry, without a change here.
        const int levels = static_cast<int>(game::PanzerSkins::LoadTable(game::DataFolder()).size());
        for (int i = 0; i < levels; ++i)
            shop->items.emplace_back(object->CreateChild("Row")->AddComponent<game::ShopItem>());
    }

    // Creates a child with one component and returns the component rather than the object. Callers
    // that need the object, for a second component or to hide it, go through GetGameObject().
    template <class T>
    T* Part(engine::GameObject* parent, const std::string& path) {
        return parent->CreateChild(path)->AddComponent<T>();
    }

    void BuildPanel(engine::Scene& s) {
        engine::GameObject* object = s.CreateObject("QuickBuy");
        panel = object->AddComponent<game::SelectUnit>();
        panel->panelAnimation = Part<engine::Animator>(object, "List");
        panel->openButton = Part<engine::Button>(object, "Open");
        panel->closeButton = Part<engine::Button>(object, "Close");
        // The list starts closed, so the button that closes it starts hidden.
        panel->closeButton->GetGameObject().SetActive(false);
        engine::Button* buy = Part<engine::Button>(object, "Buy");
        // The buy button needs an Image beside its Button to have a colour that can be greyed.
        buy->GetGameObject().AddComponent<engine::Image>();
        panel->buyButton = buy;
        panel->selectedIcon = Part<engine::Image>(object, "Selected");
        panel->priceIcon = Part<engine::Image>(object, "PriceIcon");
        panel->priceText = Part<engine::Text>(object, "Price");
        panel->shop = shop;
        // Entries are created in the order of the shop rows, so the same level addresses both
        // Entry() and Row().
        for (size_t i = 0; i < shop->items.size(); ++i) {
            engine::GameObject* entry = object->CreateChild("Entry");
            entry->AddComponent<engine::Button>();
            Part<engine::Image>(entry, game::SelectUnit::EntryIconName);
            // The level badge lies one step deeper than the other parts, under BackgroundNumSpec,
            // so that object is created first and becomes the parent.
            Part<engine::Text>(entry->CreateChild("BackgroundNumSpec"), "Text");
            Part<engine::Text>(entry, game::SelectUnit::EntryCostName);
            Part<engine::Image>(entry, game::SelectUnit::EntryCurrencyName);
            // Starts switched off, so Highlighted() turns true for an entry once the panel has
            // marked it.
            entry->CreateChild(game::SelectUnit::EntryHighlightName)->SetActive(false);
            panel->entries.emplace_back(entry);
        }
    }
};

}  // namespace shoptest

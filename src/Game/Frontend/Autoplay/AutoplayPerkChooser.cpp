/*
 * Turns the cards of an open level-up screen into offers, ranks them, and presses either one card
 * or the reroll control. Decide works only from the offers and the reroll flag, so it needs no
 * scene. Update gathers both from the scene, acts through the tapper, and counts only presses that
 * went in.
 */
#include "Game/Frontend/Autoplay/AutoplayPerkChooser.h"

#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkCardView.h"

namespace Game {

namespace {

// Lower is better.
int Rank(const AutoplayPerkChooser::Offer& offer) {
    if (offer.type == EPerkType::Ball && !offer.owned) return 0;
    if (offer.owned) return 1;
    return 2;
}

}  // namespace

AutoplayPerkChooser::Decision AutoplayPerkChooser::Decide(const std::vector<Offer>& offers, bool canReroll) {
    Decision decision;
    // One worse than the lowest rank, so an empty list leaves the card at -1. With ranks 2, 1, 1
    // the strict comparison below keeps index 1.
    int best = 3;
    for (size_t i = 0; i < offers.size(); ++i) {
        const int rank = Rank(offers[i]);
        if (rank < best) {
            best = rank;
            decision.card = static_cast<int>(i);
        }
    }
    // Only statistics (or nothing) on offer: new cards are worth the gold.
    if (best >= 2 && canReroll) decision = {-1, true};
    return decision;
}

bool AutoplayPerkChooser::Update(const Engine::Scene& scene) {
    _tapper.Update();
    if (_tapper.Busy()) return false;
    const Engine::SceneObject* screen = scene.Find(SCREEN_PATH);
    const LevelUpView* view = screen ? screen->GetComponent<LevelUpView>() : nullptr;
    if (!view || !view->IsOpen()) return false;

    std::vector<Offer> offers;
    // One offer per card, in order, so the chosen index fits Cards() again below.
    for (const PerkCardView* card : view->Cards()) {
        const Engine::SceneObject* badge = card->Parts()._newPerkIcon;
        const PerkDescriptor* perk = card->Descriptor();
        // A card without a badge object counts as not owned.
        offers.push_back({perk ? perk->PerkType() : EPerkType::Passive, badge && !badge->ActiveSelf()});
    }
    const Decision decision = Decide(offers, AutoplayTapper::Tappable(scene, REROLL_PATH));
    if (decision.reroll) {
        if (!_tapper.Tap(scene, REROLL_PATH)) return false;
        ++_rerolls;
        return true;
    }
    if (decision.card < 0) return false;
    const std::string path = std::string(CARDS_PATH) + "/" + view->Cards()[static_cast<size_t>(decision.card)]->Object().Name();
    if (!_tapper.Tap(scene, path)) return false;
    ++_picks;
    return true;
}

}  // namespace Game

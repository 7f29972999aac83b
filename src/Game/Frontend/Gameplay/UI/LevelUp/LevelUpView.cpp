#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpView.h"

#include <cmath>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Perks/PerkData.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkCardView.h"

namespace Game {

namespace {

constexpr int CARDS_PER_ROLL = 3;
constexpr Engine::Key PICK_KEYS[] = {Engine::Key::Digit1, Engine::Key::Digit2, Engine::Key::Digit3};

}  // namespace

const int LevelUpView::ON_OPEN_ANIMATION_TRIGGER = Engine::Animator::StringToHash("OnOpen");

void LevelUpView::SetUp(Widgets widgets, Engine::ObjectTemplate perkCardTemplate, Layout layout) {
    _widgets = std::move(widgets);
    _perkCardTemplate = std::move(perkCardTemplate);
    _layout = layout;
    if (_widgets._rerollButton) _widgets._rerollButton->OnClick.Add<&LevelUpView::Reroll>(this);
}

void LevelUpView::OnCreate() {
    ChangeActive(false);
    // Cards left in the container for layout are not offers.
    if (!_widgets._newPerkParent) return;
    for (Engine::Transform* child : std::vector<Engine::Transform*>(_widgets._newPerkParent->Children()))
        GetRuntime().Destroy(child->Object());
}

void LevelUpView::Construct(IAccountData& accountData, IPlayerRunData& playerRunData, ITimeManager& timeManager,
                            IPerkProvider& perkProvider) {
    _accountData = &accountData;
    _playerRunData = &playerRunData;
    _timeManager = &timeManager;
    _perkProvider = &perkProvider;
    _playerRunData->ExperienceData().OnChangeLevel.Add<&LevelUpView::OnChangeLevel>(this);
}

void LevelUpView::OnDestruction() {
    if (_playerRunData) _playerRunData->ExperienceData().OnChangeLevel.Remove<&LevelUpView::OnChangeLevel>(this);
    _playerRunData = nullptr;
}

void LevelUpView::Show(int) {
    SpawnPerks();
    if (_perkCards.empty()) {
        // Every perk is capped: with no card there is nothing to pick and no way out but a paid
        // reroll that would draw nothing either, so the screen does not open and time runs on.
        Engine::Log::Info("[LevelUp] No perk left to offer; the level-up screen stays closed");
        return;
    }
    RefreshRollButton();
    ChangeActive(true);
    _timeManager->ChangeTimeScaleInstant(0.0f);
    if (_widgets._animator) _widgets._animator->SetTrigger(ON_OPEN_ANIMATION_TRIGGER);
}

void LevelUpView::Show() {
    RefreshRollButton();
    ChangeActive(true);
}

void LevelUpView::SpawnPerks() {
    if (!_perkProvider || !_widgets._newPerkParent) return;
    for (const PerkDescriptor* perk : _perkProvider->GetRandomPerks(CARDS_PER_ROLL)) {
        if (!perk) continue;
        Engine::SceneObject& object = GetRuntime().Instantiate(_perkCardTemplate, _widgets._newPerkParent);
        object.SetName("Card" + std::to_string(_perkCards.size()));
        auto* card = object.GetComponent<PerkCardView>();
        if (!card) {
            GetRuntime().Destroy(object);
            continue;
        }
        const PerkData* owned = _playerRunData->PerksData().FindPerkDataBy(*perk);
        // The level the perk will have after this pick.
        const int level = owned ? owned->Level() + 1 : 0;
        card->Initialize(*perk, level, owned == nullptr, false);
        card->OnSelect.Add<&LevelUpView::ActivePerk>(this);
        _perkCards.push_back(card);
    }
    LayOutCards();
}

void LevelUpView::LayOutCards() {
    const int count = static_cast<int>(_perkCards.size());
    if (count == 0) return;
    const float step = _layout.cardSize.y + _layout.cardGap;
    const float height = static_cast<float>(count) * step - _layout.cardGap;
    // A double level-up shows six cards: the column shrinks to fit rather than run off screen. The
    // container is scaled, not the cards: their press feedback owns their own scale.
    const float scale = height > _layout.maxHeight ? _layout.maxHeight / height : 1.0f;
    _widgets._newPerkParent->SetLocalScale({scale, scale, 1.0f});
    for (int i = 0; i < count; ++i) {
        auto* rect = _perkCards[static_cast<size_t>(i)]->Object().GetComponent<Engine::UI::UIRect>();
        if (!rect) continue;
        const float y = _layout.centreY / scale + 0.5f * height - 0.5f * _layout.cardSize.y - static_cast<float>(i) * step;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0.0f, y});
    }
}

void LevelUpView::ActivePerk(const PerkDescriptor& perk) {
    if (!_open) return;  // a second tap in the frame the screen closed
    _perkProvider->ApplyPerk(perk);
    Hide();
}

void LevelUpView::Hide() {
    RemovePerksView();
    ChangeActive(false);
    StatusesData& statuses = _playerRunData->StatusesData();
    if (!statuses.HasShieldStatus()) statuses.Add(EStatusType::Shield, _layout.shieldSeconds, 0.0f);
    _timeManager->ChangeTimeScaleInstant(1.0f);
}

void LevelUpView::RemovePerksView() {
    for (PerkCardView* card : _perkCards) {
        card->OnSelect.Remove<&LevelUpView::ActivePerk>(this);
        // Gone at the end of the frame; renamed now so the next cards own the names.
        card->Object().SetName("RemovedCard");
        GetRuntime().Destroy(card->Object());
    }
    _perkCards.clear();
}

int LevelUpView::RollCost(int usedRerolls) {
    // In single precision, as the prices were tuned: 5 * 1.25^n + 10 n, nearest, ties to even.
    const float grown = std::pow(1.25f, static_cast<float>(usedRerolls)) * 5.0f;
    const float sum = grown + static_cast<float>(10 * usedRerolls);
    return static_cast<int>(std::nearbyint(static_cast<double>(sum)));
}

int LevelUpView::GetRollCost() const { return RollCost(_playerRunData ? _playerRunData->UsedRerolls() : 0); }

void LevelUpView::RefreshRollButton() {
    _rollPrice = GetRollCost();
    for (Engine::UI::Text* text : _widgets._rerollPriceTexts)
        if (text) text->SetText(std::to_string(_rollPrice));
    const bool enough = _accountData && _accountData->Gold().HasEnoughAmount(_rollPrice);
    if (_widgets._rerollButton) _widgets._rerollButton->Object().SetActive(enough);
    if (_widgets._rerollNoMoney) _widgets._rerollNoMoney->SetActive(!enough);
}

void LevelUpView::ChangeActive(bool isActive) {
    _open = isActive;
    if (!_widgets._group) return;
    _widgets._group->SetShown(isActive);
}

void LevelUpView::Reroll() {
    if (!_open) return;
    RemovePerksView();
    SpawnPerks();
    _accountData->Gold().TryRemoveAmount(_rollPrice);
    _playerRunData->UseReroll();
    RefreshRollButton();
    // Paid for and nothing drawn: close rather than leave a screen with no way out.
    if (_perkCards.empty()) Hide();
}

void LevelUpView::EveryFrame() {
    if (!_open || (_keysBlocked && _keysBlocked())) return;
    Engine::Input* input = Engine::Input::Current();
    if (!input) return;
    for (size_t i = 0; i < std::size(PICK_KEYS) && i < _perkCards.size(); ++i) {
        if (!input->GetKeyDown(PICK_KEYS[i])) continue;
        _perkCards[i]->SelectPerk();
        return;
    }
}

}  // namespace Game

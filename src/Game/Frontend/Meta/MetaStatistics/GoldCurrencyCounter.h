/*
 * Declares a gold label that must be given its account by Construct before OnCreate runs, or it
 * stays unsubscribed.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"

namespace Engine::UI {
class Text;
}

namespace Game {

// Shows the player's gold and follows every change of it.
class GoldCurrencyCounter : public Engine::Component {
public:
    void Construct(IAccountData& accountData) { _accountData = &accountData; }
    void SetText(Engine::UI::Text& text) { _currencyValueText = &text; }
    void Refresh(int goldValue);

protected:
    void OnCreate() override;
    void OnDestruction() override;

private:
    Engine::UI::Text* _currencyValueText = nullptr;
    IAccountData* _accountData = nullptr;
    // Set only after subscribing, so OnDestruction does not touch a null account.
    bool _subscribed = false;
};

}  // namespace Game

/*
 * Closes gaps in a column of buttons by moving the shown ones up into places recorded at setup.
 */
#include "Game/Frontend/Meta/MainMenu/MenuColumn.h"

#include <utility>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Game {

void MenuColumn::SetMembers(std::vector<Engine::UI::UIRect*> members) {
    _members = std::move(members);
    _places.clear();
    for (const Engine::UI::UIRect* member : _members) _places.push_back(member->AnchoredPosition());
    _shown.assign(_members.size(), 1);
}

void MenuColumn::Arrange() {
    std::size_t place = 0;
    for (std::size_t i = 0; i < _members.size(); ++i) {
        _shown[i] = _members[i]->Object().ActiveSelf() ? 1 : 0;
        // With the middle one of three hidden, the first keeps place 0 and the third takes place
        // 1; hidden members are not moved.
        if (_shown[i]) _members[i]->SetAnchoredPosition(_places[place++]);
    }
}

void MenuColumn::AfterEveryFrame() {
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if ((_members[i]->Object().ActiveSelf() ? 1 : 0) != _shown[i]) {
            Arrange();
            return;
        }
    }
}

}  // namespace Game

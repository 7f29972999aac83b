#include "Game/Frontend/Gameplay/UI/StatusView.h"

namespace Game {

void StatusView::Initialize(StatusesData& statusesData) { (void)statusesData; }

void StatusView::RemoveStatusView() {}

}  // namespace Game

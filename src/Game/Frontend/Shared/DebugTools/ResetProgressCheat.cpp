/*
 * Deletes all stored preferences, flushes so that the deletion itself is written out, and logs it.
 */
#include "Game/Frontend/Shared/DebugTools/ResetProgressCheat.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Prefs.h"

namespace Game {

void ResetProgressCheat::ResetProgress() {
    Engine::Prefs::DeleteAll();
    Engine::Prefs::Flush();
    Engine::Log::Info("[Debug] Saved progress wiped");
}

}  // namespace Game

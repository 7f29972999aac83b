#pragma once

#include "Engine/DependencyInjection/Interfaces.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Backend/ISaveStore.h"

namespace Game {

// The model's saves through the engine's store facade, so they follow whichever store the
// application has installed (and are dropped, with its warning, while none is).
class PrefsSaveStore : public ISaveStore {
public:
    using Interfaces = Engine::Interfaces<ISaveStore>;

    int GetInt(std::string_view key, int defaultValue) const override { return Engine::Prefs::GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) override { Engine::Prefs::SetInt(key, value); }
    void Flush() override { Engine::Prefs::Flush(); }
};

}  // namespace Game

/*
 * Checks which SDL events SdlBackend::RequestsQuit takes as a request to end the program. One
 * Runtime serves the whole table: each row loads its scene and then asks about its event, so the
 * answer rests on the event and on the Escape setting of the scene just loaded.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Engine/Application/SdlBackend.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

namespace {

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// Whether Escape quits is the active scene's choice; closing the window always quits.
TEST(EscapeQuitTest, EscapeQuitsOnlyWhereTheSceneAllowsItAndClosingAlwaysQuits) {
    Engine::Runtime runtime;
    // Menu's setup leaves the Escape setting alone, so its rows test the default.
    runtime.RegisterScene("Menu", [](Engine::Scene&) {});
    runtime.RegisterScene("Play", [](Engine::Scene& scene) { scene.SetQuitsOnEscape(false); });
    SDL_Event close{};
    close.type = SDL_QUIT;
    struct Case {
        const char* scene;
        SDL_Event event;
        bool quits;
    };
    // The row with repeat 1 stands for a held key and must not quit.
    const Case cases[] = {
        {"Menu", Key(SDL_KEYDOWN, SDLK_ESCAPE), true},
        {"Menu", Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), false},
        {"Menu", Key(SDL_KEYUP, SDLK_ESCAPE), false},
        {"Menu", Key(SDL_KEYDOWN, SDLK_TAB), false},
        {"Menu", close, true},
        {"Play", Key(SDL_KEYDOWN, SDLK_ESCAPE), false},
        {"Play", close, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " event " + std::to_string(c.event.type));
        runtime.LoadSceneNow(c.scene);
        EXPECT_EQ(Engine::SdlBackend::RequestsQuit(c.event, runtime), c.quits);
    }
}

}  // namespace

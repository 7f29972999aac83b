/*
 * Interface to the endless mode, debug mode, pause and frame limit settings. Debug mode has no
 * setter here: callers can turn it on but not off.
 */
#pragma once

#include "Engine/Events/Event.h"

namespace Game {

class IGameSettings {
public:
    virtual ~IGameSettings() = default;
    virtual Engine::Event<>& OnEnableDebugMode() = 0;
    virtual bool IsEndlessMode() const = 0;
    virtual void SetIsEndlessMode(bool value) = 0;
    virtual bool IsDebugMode() const = 0;
    virtual int FpsLimit() const = 0;
    virtual void SetFpsLimit(int value) = 0;
    virtual bool GamePaused() const = 0;
    virtual void SetGamePaused(bool value) = 0;
    virtual void EnableDebugMode() = 0;
};

}  // namespace Game

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/ISaveStore.h"

namespace GameTest {

// Saves in memory, with what a restart would find kept apart: only Flush makes writes durable.
class FakeSaveStore : public Game::ISaveStore {
public:
    using Interfaces = Engine::Interfaces<Game::ISaveStore>;

    int GetInt(std::string_view key, int defaultValue) const override { return Read(values, key, defaultValue); }
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    void Flush() override {
        durable = values;
        ++flushes;
    }
    // The value a restart would read now.
    int Durable(std::string_view key, int defaultValue) const { return Read(durable, key, defaultValue); }

    std::map<std::string, int, std::less<>> values;
    std::map<std::string, int, std::less<>> durable;
    int flushes = 0;

private:
    static int Read(const std::map<std::string, int, std::less<>>& from, std::string_view key, int defaultValue) {
        auto it = from.find(key);
        return it == from.end() ? defaultValue : it->second;
    }
};

}  // namespace GameTest

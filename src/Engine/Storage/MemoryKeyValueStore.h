#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Storage/KeyValueStore.h"

namespace Engine {

// A store that lives only in memory; Flush does nothing. For tests and for running without a save file.
class MemoryKeyValueStore : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}

private:
    std::map<std::string, int, std::less<>> _values;
};

}  // namespace Engine

#pragma once

#include <string_view>

namespace Game {

// The saved progress as the model sees it: integers under string keys. A write is readable at once;
// Flush makes every write so far durable.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void Flush() = 0;
};

}  // namespace Game

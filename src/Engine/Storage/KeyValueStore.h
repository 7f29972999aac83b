#pragma once

#include <string_view>

namespace Engine {

// A persistent map of string keys to integers (settings, progress, high scores).
// Writes are visible to GetInt at once; Flush makes them durable. Not thread-safe: use from the main thread.
class KeyValueStore {
public:
    virtual ~KeyValueStore();

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change made since the last successful flush.
    virtual void Flush() = 0;
};

}  // namespace Engine

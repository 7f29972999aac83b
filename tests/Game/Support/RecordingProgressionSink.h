/*
 * Keeps every progression event in memory in order of arrival, and can call back into the test as
 * each one arrives.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game/Backend/Analytics/IProgressionSink.h"

namespace GameTest {

class RecordingProgressionSink : public Game::IProgressionSink {
public:
    struct Event {
        Game::ProgressionStatus status;
        std::optional<std::string> p1, p2, p3;
        int score;
    };
    void ProgressionEvent(Game::ProgressionStatus status, const std::optional<std::string>& p1,
                          const std::optional<std::string>& p2, const std::optional<std::string>& p3,
                          int score) override {
        // Stored before the callback runs, so the callback finds the new event at the back of the
        // list.
        events.push_back({status, p1, p2, p3, score});
        if (onEvent) onEvent();
    }
    std::vector<Event> events;
    // Optional: when left empty, events are only recorded.
    std::function<void()> onEvent;
};

}  // namespace GameTest

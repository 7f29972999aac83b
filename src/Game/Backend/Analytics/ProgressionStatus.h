/*
 * Pairs the states of a progression event with the lower-case words written for them.
 */
#pragma once

#include <string_view>

namespace Game {

enum class ProgressionStatus {
    Start,
    Complete,
    Fail,
};

inline std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "unknown";
}

}  // namespace Game

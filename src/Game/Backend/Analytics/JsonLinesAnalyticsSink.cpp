/*
 * Turns a progression event into one compact JSON object and appends it to the file, opening and
 * closing the file within the call. The outcome of the write feeds a single flag that limits the
 * warning to once per sink object.
 */
#include "Game/Backend/Analytics/JsonLinesAnalyticsSink.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"

namespace Game {

namespace {

// An absent string becomes JSON null, so its key still appears in the line.
nlohmann::json Optional(const std::optional<std::string>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

void JsonLinesAnalyticsSink::ProgressionEvent(ProgressionStatus status, const std::optional<std::string>& progression01,
                                              const std::optional<std::string>& progression02,
                                              const std::optional<std::string>& progression03, int score) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const nlohmann::json line = {
        {"event", "progression"},
        {"status", ToString(status)},
        {"progression01", Optional(progression01)},
        {"progression02", Optional(progression02)},
        {"progression03", Optional(progression03)},
        {"score", score},
        {"timeMs", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
    };
    // dump() without an indent escapes newlines inside strings, so the one added here is the only
    // line break.
    const std::string text = line.dump() + "\n";

    // Opened per event: events are rare, and each line is on disk before the next frame.
    std::FILE* file = std::fopen(_file.c_str(), "ab");
    bool written = false;
    if (file) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // fclose stands first so that it runs even after a short write; it also flushes buffered
        // bytes, so a full disk may show only here.
        written = (std::fclose(file) == 0) && written;
    }
    if (!written && !_warned) {
        _warned = true;
        Engine::Log::Warning("[Analytics] Cannot write {}; analytics events are dropped", _file.string());
    }
}

}  // namespace Game

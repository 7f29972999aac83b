#pragma once

#include <filesystem>

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Analytics/IProgressionSink.h"

namespace Game {

// Appends each event as one JSON line to analytics.jsonl in the save directory. Writing problems
// never reach the game: the first one is logged as a warning, later ones are silent, and every
// event is still tried (the disk may come back).
class JsonLinesAnalyticsSink : public IProgressionSink {
public:
    using Interfaces = Engine::Interfaces<IProgressionSink>;

    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit JsonLinesAnalyticsSink(std::filesystem::path saveDirectory)
        : _file(std::move(saveDirectory) / FILE_NAME) {}

    void ProgressionEvent(ProgressionStatus status, const std::optional<std::string>& progression01,
                          const std::optional<std::string>& progression02,
                          const std::optional<std::string>& progression03, int score) override;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    bool _warned = false;
};

}  // namespace Game

/*
 * Sends each log line to stderr, unless the console is switched off, and then to the registered
 * sinks in the order they were added. The sinks, the id counter and the console switch live in one
 * state object created on first use. LogCapture is a sink tied to an object's lifetime: it
 * registers when constructed and unregisters when destroyed.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.console) {
        // A string_view need not end in a zero byte, so its length is passed to fprintf
        // explicitly.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    // A sink may remove itself while being called; iterate over a copy.
    auto sinks = state.sinks;
    for (auto& entry : sinks) entry.sink(level, message);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids count up and are not handed out again, so removing an old id cannot take out a newer
    // sink.
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
                sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why the destructor has to unregister it. The
    // text is copied because the view may not outlive the call.
    _sinkId = Log::AddSink([this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

int LogCapture::Count(std::string_view text) const {
    // Counts matching lines, so a line that holds the text twice counts once.
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.text.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    out.reserve(_lines.size());
    for (auto& l : _lines) out.push_back(l.text);
    return out;
}

}  // namespace Engine

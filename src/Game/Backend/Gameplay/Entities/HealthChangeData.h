#pragma once

namespace Game {

// Payload of one hit-point change. Delta is what the caller asked for, before clamping.
class HealthChangeData {
public:
    HealthChangeData(int current, int max, int delta) : _current(current), _max(max), _delta(delta) {}

    int Current() const { return _current; }
    int Max() const { return _max; }
    int Delta() const { return _delta; }

private:
    int _current;
    int _max;
    int _delta;
};

}  // namespace Game

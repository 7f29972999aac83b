#pragma once

namespace Game {

class PerkDescriptor;

// One perk owned in the current run, with its level (0 to 4).
class PerkData {
public:
    explicit PerkData(const Game::PerkDescriptor& perkDescriptor) : _perkDescriptor(&perkDescriptor) {}

    const Game::PerkDescriptor& PerkDescriptor() const { return *_perkDescriptor; }
    int Level() const { return _level; }
    bool ReachedMaxLevel() const { return _level > 3; }
    void LevelUp() { _level += 1; }

private:
    const Game::PerkDescriptor* _perkDescriptor;
    int _level = 0;
};

}  // namespace Game

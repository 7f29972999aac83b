#pragma once

#include <vector>

#include "Engine/Core/Random.h"

namespace Game {

struct IListExtension {
    // Forward Fisher-Yates: for i in 0..n-2, j drawn from [i, n) with the global generator, then
    // list[i] = old list[j] and list[j] = old list[i]. Lists of 0 or 1 element draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n - 1; ++i) {
            const int j = Engine::Random::Range(i, n);
            T a = list[static_cast<size_t>(j)];
            T b = list[static_cast<size_t>(i)];
            list[static_cast<size_t>(i)] = a;
            list[static_cast<size_t>(j)] = b;
        }
    }
};

}  // namespace Game

#include "TargetColumns.h"

namespace pelorin {

void ShuffleColumns(int n, GameState &state, RandomSource &random)
{
    auto &order = state.colOrder;
    for (int i = 0; i < n; ++i)
        order[i] = static_cast<std::int16_t>(i);

    random.reseedFromClock();
    for (int i = 0; i < n; ++i) {
        int r = static_cast<int>(n * random.next());
        if (r >= n)
            r = n - 1; // n * r rounded up to n
        const std::int16_t taken = order[r];
        if (r < i) {
            for (int j = r; j <= i - 1; ++j)
                order[j] = order[j + 1];
            order[i] = taken;
        } else if (r > i) {
            for (int j = r; j >= i + 1; --j)
                order[j] = order[j - 1];
            order[i] = taken;
        }
    }
}

void ChooseTarget(GameState &state)
{
    state.targetCol = state.colOrder[state.orderPos];
    while (state.orderPos < state.colN - 1 && state.colState[state.targetCol] == "1") {
        ++state.orderPos;
        state.targetCol = state.colOrder[state.orderPos];
    }
    ++state.orderPos;
    if (state.orderPos >= state.colN)
        state.orderPos = 0;
}

} // namespace pelorin

// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pelorin {

// Hears when a game starts and when it ends, so that the window offers
// what belongs to a game being played (its pause) only while there is one.
// Every call comes on the window's event thread from inside the rules, which
// go on afterwards: the listener takes note and calls nothing back.
class GameListener {
public:
    virtual ~GameListener() = default;

    // A game begins, also when it replaces one still being played.
    virtual void gameStarted() = 0;
    // The last house or the last life is lost.
    virtual void gameEnded() = 0;
};

} // namespace pelorin

// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pelorin {

// The game's sounds. A sound started while another plays replaces it.
enum class Sound {
    Crash,       // a plane crashes on a house
    WrongAnswer,
    RightAnswer,
    HighScores,  // the top-ten window opens
};

} // namespace pelorin

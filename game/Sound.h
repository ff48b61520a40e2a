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

#pragma once

#include <QObject>

namespace pelorin {

// Plays the numbered sounds from memory without waiting. Each window that
// plays sounds owns one player, and so its own buffer. A new sound replaces
// the one playing. Without an audio device the game runs silently.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    void Play(int number);
};

} // namespace pelorin

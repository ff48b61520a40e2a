/*
 * A sound player whose Play takes any number and makes no sound.
 */
#include "SoundPlayer.h"

namespace pelorin {

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(int)
{
}

} // namespace pelorin

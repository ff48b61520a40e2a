/*
 * Gives a null image and empty bytes for every asset number, and a sound player that plays
 * nothing.
 */
#include "Assets.h"
#include "SoundPlayer.h"

namespace pelorin {

QImage Assets::bitmap(int)
{
    return {};
}

QByteArray Assets::sound(int)
{
    return {};
}

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(int)
{
}

} // namespace pelorin

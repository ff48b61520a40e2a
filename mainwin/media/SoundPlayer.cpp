// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundPlayer.h"

#include "Assets.h"
#include "WaveData.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace pelorin {
namespace {

QAudioFormat formatOf(const WaveData &wave)
{
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    stop();
}

void SoundPlayer::prepareAudio()
{
    // Asking for the default output starts the audio backend and its
    // connection to the sound server.
    QMediaDevices::defaultAudioOutput();
}

std::optional<Sound> SoundPlayer::playingSound() const
{
    if (sink_ && sink_->state() == QAudio::ActiveState)
        return playing_;
    return std::nullopt;
}

void SoundPlayer::stop()
{
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_.reset();
    }
    reader_.close();
    playing_.reset();
}

void SoundPlayer::play(Sound sound)
{
    stop();

    const std::optional<WaveData> wave = parseWave(Assets::sound(sound));
    if (!wave || wave->samples.isEmpty())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return; // no sound server or card: play nothing

    samples_ = wave->samples;
    reader_.setBuffer(&samples_);
    reader_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, formatOf(*wave));
    connect(sink_.get(), &QAudioSink::stateChanged, this, &SoundPlayer::onStateChanged);
    playing_ = sound;
    sink_->start(&reader_);
    if (sink_->error() != QAudio::NoError)
        stop();
}

void SoundPlayer::onStateChanged(QAudio::State state)
{
    // Idle means every byte has been handed over; let the stream go so that
    // no idle stream holds on to the sound server.
    if (state == QAudio::IdleState && sink_) {
        sink_->stop();
        playing_.reset();
    }
}

} // namespace pelorin

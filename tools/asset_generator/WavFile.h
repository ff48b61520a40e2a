// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <vector>

namespace pelorin::tools {

// A RIFF WAVE file of unsigned 8-bit mono PCM. Samples are in [-1, 1];
// anything outside is clamped.
QByteArray encodeWav8(const std::vector<double> &samples, int sampleRate);

} // namespace pelorin::tools

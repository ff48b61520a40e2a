// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtEndian>

namespace pelorin::tools {

// Appends a value in the little-endian byte order of BMP and WAVE headers.
template <typename Integer>
void appendLittleEndian(QByteArray &out, Integer value)
{
    char bytes[sizeof(Integer)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(Integer));
}

} // namespace pelorin::tools

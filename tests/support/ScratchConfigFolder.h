// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// The player's configuration folder for one test program: an empty folder of
// its own, so that no remembered window size of the machine's player, or of
// another test running beside it, comes in.
class ScratchConfigFolder {
public:
    ScratchConfigFolder() { qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit()); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

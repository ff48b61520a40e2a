// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <optional>

namespace pelorin {

// Answers -h/--help and -v/--version, in the language picked in the game or
// else the terminal's (English when we have not that one), before any window
// exists: they work where there is no display. So does the usage error for an
// argument that is neither the game's nor one of Qt's own. Returns the exit
// status when the program ends here.
std::optional<int> answerInformationOptions(int &argc, char **argv);

// Once QApplication has taken the options it knows itself (-platform, -style...),
// reports whatever is left on standard error. Returns the exit status when
// something is.
std::optional<int> rejectUnknownArguments(const QStringList &arguments);

} // namespace pelorin

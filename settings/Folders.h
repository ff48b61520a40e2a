// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pelorin {

// The top-ten lists' folder, and the practice record's, which keeps beside
// them: the program's own folder when the program can write there (a copy
// unpacked and run from a folder), otherwise the player's data folder
// (~/.local/share/pelorin, or $XDG_DATA_HOME/pelorin): an installed program,
// even in a system folder that root could write in.
QString listFolder(const QString &programFolder);
QString recordFolder(const QString &programFolder);

// The program's own folder when it is a copy run from a folder of its own
// that cannot be written, so that the lists and the record went to the data
// folder instead; otherwise nothing. What was kept there before stays there.
QString programFolderLeftBehind(const QString &programFolder);

// With HOME unset (a service, or root from some login tools), Qt takes "/"
// for the home folder, so the settings and the lists would go to
// /.config/pelorin and /.local/share/pelorin. The account's own home folder
// is what the rest of the system uses then. Call before any path is asked for.
void useAccountHomeWhenHomeIsUnset();

} // namespace pelorin

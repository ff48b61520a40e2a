// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace pelorin {

// What the program remembers between runs, in pelorin.conf in the player's
// configuration folder (~/.config/pelorin/, or $XDG_CONFIG_HOME/pelorin/).
// The file is read when a Settings is made; a value it does not hold, or a
// file this program cannot read as its settings, gives the defaults. The file
// is written only when a setting changes, and a file that cannot be read is
// never written: a parent's edit or another program's file is left as it is.
class Settings {
public:
    enum class SaveOutcome {
        Saved,
        FileUnreadable, // the file is there but is not settings this program can read: left alone
        WriteFailed,    // the file could not be written: it is as it was
    };

    Settings();

    static QString filePath();
    // False when a file is there that cannot be read as settings.
    bool fileReadable() const { return readable_; }

    // The window's size, and the size in a window that full screen goes back
    // to, by the names the window sizes give them; empty when not set.
    QString windowSize() const;
    QString windowSizeInAWindow() const;
    SaveOutcome setWindowSize(const QString &size, const QString &inAWindow);

    // The player picked, by their row in the practice record, and their name
    // as it was then, for the title before the record is read; 0 and empty
    // when nobody is picked.
    qint64 player() const;
    QString playerName() const;
    SaveOutcome setPlayer(qint64 id, const QString &name);

private:
    using Values = QList<std::pair<QString, QString>>;
    SaveOutcome save(const Values &values);

    QHash<QString, QString> values_;
    bool readable_ = true;
};

} // namespace pelorin

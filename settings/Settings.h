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

    // The language picked in the menu "设置", by the name the languages give
    // it; empty when not set. A name no language has is the caller's default.
    QString language() const;
    SaveOutcome setLanguage(const QString &name);
    // The menu's "声音": on unless the file says "false". QSettings would read
    // any word but "false" and "0" as true; here anything but "true" and
    // "false" is the default.
    bool soundOn() const;
    SaveOutcome setSoundOn(bool on);

    // The player picked, by their row in the practice record, and their name
    // as it was then, for the title before the record is read; 0 and empty
    // when nobody is picked.
    qint64 player() const;
    QString playerName() const;
    SaveOutcome setPlayer(qint64 id, const QString &name);
    // In a classroom, the child's id on the server (empty: a family's player).
    QString classroomPlayer() const;
    SaveOutcome setPlayer(qint64 id, const QString &name, const QString &classroomPlayer);

private:
    using Values = QList<std::pair<QString, QString>>;
    SaveOutcome save(const Values &values);

    QHash<QString, QString> values_;
    bool readable_ = true;
};

} // namespace pelorin

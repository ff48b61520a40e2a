// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <optional>

namespace pelorin {

namespace {

const QString sizeKey = QStringLiteral("window/size");
const QString inAWindowKey = QStringLiteral("window/sizeInAWindow");
const QString languageKey = QStringLiteral("settings/language");
const QString soundKey = QStringLiteral("settings/sound");
const QString playerKey = QStringLiteral("players/picked");
const QString playerNameKey = QStringLiteral("players/pickedName");
const QString classroomPlayerKey = QStringLiteral("players/pickedInClass");

// Far more than the program ever writes.
constexpr qint64 largestFile = 64 * 1024;

// Whether a line is one QSettings writes in an INI file: a [section], a
// key=value or a ; comment. QSettings itself skips lines it cannot parse,
// and then writes the file back without them.
bool isSettingsLine(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';'))
        return true;
    if (line.startsWith(u'['))
        return line.size() > 2 && line.endsWith(u']') && line.count(u'[') == 1 && line.count(u']') == 1;
    const qsizetype equals = line.indexOf(u'=');
    return equals > 0 && !line.left(equals).trimmed().isEmpty();
}

bool isSettingsText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t')
            return false;
    }
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (!isSettingsLine(line))
            return false;
    }
    return true;
}

// The values in the file: none when there is no file, nothing when the file
// cannot be read as settings.
std::optional<QHash<QString, QString>> readFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return QHash<QString, QString>();
    // Only a regular file, and not a link that leads nowhere.
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile)
        return std::nullopt;
    if (!isSettingsText(file.read(largestFile + 1)))
        return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    QHash<QString, QString> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

} // namespace

Settings::Settings()
{
    const auto values = readFile(filePath());
    readable_ = values.has_value();
    if (values)
        values_ = *values;
}

QString Settings::filePath()
{
    // The program names no organization, so QSettings' own choice of file
    // would be under "Unknown Organization"; the application's folder is the
    // standard one.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/pelorin.conf");
}

QString Settings::windowSize() const
{
    return values_.value(sizeKey);
}

QString Settings::windowSizeInAWindow() const
{
    return values_.value(inAWindowKey);
}

Settings::SaveOutcome Settings::setWindowSize(const QString &size, const QString &inAWindow)
{
    return save({{sizeKey, size}, {inAWindowKey, inAWindow}});
}

QString Settings::language() const
{
    return values_.value(languageKey);
}

Settings::SaveOutcome Settings::setLanguage(const QString &name)
{
    return save({{languageKey, name}});
}

bool Settings::soundOn() const
{
    return values_.value(soundKey) != QLatin1String("false");
}

Settings::SaveOutcome Settings::setSoundOn(bool on)
{
    return save({{soundKey, on ? QStringLiteral("true") : QStringLiteral("false")}});
}

qint64 Settings::player() const
{
    return values_.value(playerKey).toLongLong();
}

QString Settings::playerName() const
{
    return values_.value(playerNameKey);
}

QString Settings::classroomPlayer() const
{
    return values_.value(classroomPlayerKey);
}

Settings::SaveOutcome Settings::setPlayer(qint64 id, const QString &name)
{
    return save({{playerKey, QString::number(id)}, {playerNameKey, name}});
}

Settings::SaveOutcome Settings::setPlayer(qint64 id, const QString &name, const QString &classroomPlayer)
{
    return save({{playerKey, QString::number(id)}, {playerNameKey, name}, {classroomPlayerKey, classroomPlayer}});
}

Settings::SaveOutcome Settings::save(const Values &values)
{
    bool changed = false;
    for (const auto &[key, value] : values)
        changed = changed || values_.value(key) != value;
    if (!changed && readable_)
        return SaveOutcome::Saved;

    // Read again: a parent, or another copy of the game, may have changed it.
    const QString path = filePath();
    const auto current = readFile(path);
    readable_ = current.has_value();
    if (!current)
        return SaveOutcome::FileUnreadable;
    values_ = *current;

    QSettings settings(path, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    // QSettings replaces the file in one step: a failed write leaves it whole.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return SaveOutcome::WriteFailed;
    for (const auto &[key, value] : values)
        values_.insert(key, value);
    return SaveOutcome::Saved;
}

} // namespace pelorin

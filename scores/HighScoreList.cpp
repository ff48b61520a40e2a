// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreList.h"

#include <QStringList>

#include <algorithm>

namespace pelorin {

HighScoreList HighScoreList::fresh()
{
    HighScoreList list;
    list.topName.fill(QStringLiteral("0"));
    list.topScore.fill(0);
    return list;
}

namespace {

// Breaks at CR, LF or a CR LF pair, so "a\r\nb\rc" gives a, b, c. It stops after ten lines, and a
// last line without a line end is still kept.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // Skipping the LF of a CR LF pair keeps that pair from making an extra empty line.
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
        if (lines.size() == HighScoreList::entries)
            return lines; // the rest of the file is never shown
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

qint32 scoreFromText(const QString &text)
{
    bool converted = false;
    // Surrounding spaces are allowed. Text that is not a base-10 int, or is out of int range,
    // reads as 0.
    const int score = text.trimmed().toInt(&converted, 10);
    return converted ? score : 0;
}

} // namespace

HighScoreList parseHighScores(const QByteArray &bytes)
{
    HighScoreList list = HighScoreList::fresh();
    const QStringList lines = splitLines(decodeListText(bytes));
    for (qsizetype k = 0; k < lines.size() && k < HighScoreList::entries; ++k) {
        const QString &line = lines.at(k);
        // An empty line leaves its slot at the fresh "0" and 0.
        if (line.isEmpty())
            continue;
        // Splitting at the last comma turns "a,b,12" into the name "a,b" and the score 12. Without
        // a comma the name stays "0" and the whole line is read as the score.
        const qsizetype comma = line.lastIndexOf(u',');
        if (comma >= 0)
            list.topName[k] = line.left(comma);
        list.topScore[k] = scoreFromText(comma >= 0 ? line.mid(comma + 1) : line);
    }
    return list;
}

QByteArray highScoreBytes(const HighScoreList &list)
{
    QByteArray bytes;
    for (int i = 0; i < HighScoreList::entries; ++i) {
        bytes += list.topName[i].toUtf8();
        bytes += ',';
        bytes += QByteArray::number(list.topScore[i]);
        bytes += "\r\n";
    }
    // Names that would read back as GBK are marked as UTF-8, so that what is
    // written always reads back as it was.
    if (decodeListText(bytes) != QString::fromUtf8(bytes))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

int computeNewRank(const HighScoreList &list, qint32 newScore)
{
    for (int i = 0; i < HighScoreList::entries; ++i) {
        // The comparison is strict: with scores 50, 40, 40, 30 a new 40 gets rank 3, below both
        // equal entries.
        if (list.topScore[i] < newScore)
            return i;
    }
    return -1;
}

HighScoreList withNewEntry(const HighScoreList &list, int newRank, const QString &name, qint32 newScore)
{
    // An out-of-range rank, such as -1 from computeNewRank, gives back the list unchanged.
    if (newRank < 0 || newRank >= HighScoreList::entries)
        return list;
    HighScoreList saved = list;
    // Slots newRank to 8 move down one place into newRank+1 to 9, overwriting slot 9, which drops
    // out; rank 8, for example, moves only slot 8.
    std::move_backward(saved.topName.begin() + newRank, saved.topName.end() - 1, saved.topName.end());
    std::move_backward(saved.topScore.begin() + newRank, saved.topScore.end() - 1, saved.topScore.end());
    QString oneLine = name;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    saved.topName[newRank] = oneLine;
    saved.topScore[newRank] = newScore;
    return saved;
}

} // namespace pelorin

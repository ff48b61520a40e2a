// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassListFile.h"

#include "ClassroomServer.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

namespace pelorin {

namespace {

struct ClassListText {
    Q_DECLARE_TR_FUNCTIONS(pelorin::ClassList)
};

// A CSV line's fields: commas (or semicolons, as some spreadsheets write
// them) outside double quotes, "" inside them a quote.
QStringList fieldsOf(const QString &line, QChar separator)
{
    // Example with a comma: "Li, Ming",7 gives Li, Ming and 7. A quote opens quoting even in the
    // middle of a field, an unclosed quote takes the rest of the line, and an empty line still
    // gives one empty field.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote adds a single quote to the field, and the index skips
            // past the second one.
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                field += line[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

bool decode(const QByteArray &bytes, QString *text)
{
    // A stateless decoder over the whole buffer sets hasError for any invalid UTF-8 sequence; only
    // then is GB18030 tried, and when this Qt has no such codec the bytes count as unreadable.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = utf8.decode(bytes);
    if (!utf8.hasError())
        return true;
    QStringDecoder gb("GB18030");
    if (!gb.isValid())
        return false;
    *text = gb.decode(bytes);
    return !gb.hasError();
}

bool isNameHeader(const QString &field)
{
    const QString name = field.trimmed();
    return name == QStringLiteral("姓名") || name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0;
}

} // namespace

ClassList readClassList(const QByteArray &bytes)
{
    ClassList list;
    QString text;
    // The size is checked before any decoding, so an oversized file is never turned into text.
    if (bytes.size() > maxClassListBytes) {
        list.unreadable = ClassListText::tr("这个文件太大了，不像是一个班的名单。");
        return list;
    }
    // A NUL character after decoding is taken as a sign of a binary file, even when the bytes
    // decoded without error.
    if (!decode(bytes, &text) || text.contains(QChar(0))) {
        list.unreadable = ClassListText::tr("这个文件不是文字，读不出名字。");
        return list;
    }
    // The UTF-8 mark decodes to U+FEFF, so it is stripped from the text here rather than from the
    // bytes.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Lines are split on newlines and a trailing carriage return is chopped, so CRLF files read
    // the same; blank lines stay in the list so that index + 1 is still the file's line number.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }

    // A header naming the column of names makes it a CSV file.
    int column = -1;
    QChar separator = QLatin1Char(',');
    int first = 0;
    for (; first < lines.size() && lines[first].trimmed().isEmpty(); ++first) {
    }
    if (first < lines.size()) {
        // Comma, semicolon and tab are tried in that order; the first separator whose header has a
        // name field wins, taking the first such field. When none matches, column stays -1 and
        // every line, the first included, is a whole name.
        for (QChar candidate : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')}) {
            const QStringList header = fieldsOf(lines[first], candidate);
            for (int i = 0; i < header.size() && column < 0; ++i) {
                if (isNameHeader(header[i])) {
                    column = i;
                    separator = candidate;
                }
            }
            if (column >= 0) {
                // The header line itself is not read as a name.
                ++first;
                break;
            }
        }
    }

    QSet<QString> seen;
    for (int index = first; index < lines.size(); ++index) {
        const QString &line = lines[index];
        if (line.trimmed().isEmpty())
            continue;
        const int number = index + 1;
        QString name = line;
        if (column >= 0) {
            const QStringList fields = fieldsOf(line, separator);
            // A row with fewer fields than the header's name column is reported instead of being
            // guessed at.
            if (column >= fields.size()) {
                list.problems.push_back({number, line, ClassListText::tr("这一行没有姓名那一栏。")});
                continue;
            }
            name = fields[column];
        }
        // Trimming comes after the field is taken, so the name check and the duplicate check both
        // see the trimmed name.
        name = name.trimmed();
        if (const QString problem = ClassroomServer::nameProblem(name); !problem.isEmpty()) {
            list.problems.push_back({number, line, problem});
            continue;
        }
        // Duplicates are compared exactly, case included; the first line with a name keeps it and
        // each later one is a problem.
        if (seen.contains(name)) {
            list.problems.push_back({number, line, ClassListText::tr("“%1”在名单里已经出现过。").arg(name)});
            continue;
        }
        seen.insert(name);
        list.names.push_back({number, name});
    }
    return list;
}

} // namespace pelorin

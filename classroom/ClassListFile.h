// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pelorin {

// A line of a class list that was not taken, and why, for the teacher.
struct ClassListProblem {
    int line = 0; // from 1
    QString text; // as the file has it
    QString problem;
};

struct ClassListName {
    int line = 0;
    QString name;
};

// The names a class list file gives: one name a line, or, when the first
// line names a column "姓名" or "name", that column of a CSV file. Empty
// lines are passed over; a name the class may not have (see
// ClassroomServer::nameProblem) or one already given is a problem, said
// with its line.
struct ClassList {
    std::vector<ClassListName> names;
    std::vector<ClassListProblem> problems;
    // The file is no list at all (not text, too long): said instead.
    QString unreadable;
};

// UTF-8 (with or without its mark), else GB18030 as older spreadsheets save.
ClassList readClassList(const QByteArray &bytes);

// A file of at most this size is read.
constexpr qint64 maxClassListBytes = 1024 * 1024;

} // namespace pelorin

// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomStatus.h"

#include <QCoreApplication>

namespace pelorin {

namespace {

// The struct exists only to give tr() the context "pelorin::ClassroomStatus", under which these
// texts are translated.
struct StatusText {
    Q_DECLARE_TR_FUNCTIONS(pelorin::ClassroomStatus)
};

} // namespace

QString describe(const ClassroomStatus &status)
{
    using State = ClassroomStatus::State;
    switch (status.state) {
    case State::NotConfigured:
    case State::NotYet:
    case State::Ready:
        // Not configured means the family game, NotYet has not been tried and Ready has nothing to
        // report, so none of them shows a line.
        return {};
    case State::WrongPassword:
        return StatusText::tr("班级服务器不接受这台电脑的账号或密码，记录先留在这台电脑上。请老师检查设置。");
    case State::UnknownHost:
        return StatusText::tr("找不到班级服务器，记录先留在这台电脑上。请老师检查服务器的名字。");
    case State::Unreachable:
        return StatusText::tr("现在连不上班级服务器，记录先留在这台电脑上，连上后再送去。");
    case State::NoDatabase:
        return StatusText::tr("班级服务器上没有设置里写的数据库或账号，记录先留在这台电脑上。");
    case State::NoSchema:
        return StatusText::tr("班级服务器还没有准备好班级记录，记录先留在这台电脑上。");
    case State::NotOurs:
        return StatusText::tr("班级服务器上的数据不是本游戏的，什么也不会写进去，记录先留在这台电脑上。");
    case State::OlderSchema:
        return StatusText::tr("班级服务器上的记录是旧版本的，需要先升级，记录先留在这台电脑上。");
    case State::NewerSchema:
        return StatusText::tr("班级服务器上的记录来自更新的版本，这个游戏不会改动它，记录先留在这台电脑上。");
    case State::NotAllowed:
        return StatusText::tr("这台电脑的账号在班级服务器上没有需要的权限，记录先留在这台电脑上。");
    case State::NotTeacher:
        // This is the one message that does not say records stay on the computer, since it comes
        // only from the teacher's overview.
        return StatusText::tr("全班的记录只有老师的账号能看，这台电脑用的是教室的账号。");
    case State::Failed:
        return StatusText::tr("班级服务器出了问题，记录先留在这台电脑上。");
    }
    // This is reached only by a value outside the named states, such as one made by a cast.
    return {};
}

} // namespace pelorin

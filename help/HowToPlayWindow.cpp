// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HowToPlayWindow.h"

#include "zoom/FixedWindowSize.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace pelorin {

namespace {
// The window's top-left, from the screen's top-left.
constexpr QPoint placeOnScreen(147, 133);
// Together with the label's offset (16, 24), these are the sizes the text area was laid out in;
// showHelpText grows only the height, by whatever the wrapped text needs beyond laidOutTextSize.
constexpr QSize laidOutWindowSize(344, 253);
constexpr QSize laidOutTextSize(313, 217);
} // namespace

QString HowToPlayWindow::helpText()
{
    // Four parts, each translated on its own, joined by blank lines written outside tr() so the
    // breaks stay the same in every language.
    return tr("游戏目的：帮助儿童提高口算能力。") + QStringLiteral("\r\n\r\n")
        + tr("玩法：在“开始”菜单里选一种玩法。每架飞机带着一道算式飞来，"
             "用数字键打出得数。答对了，导弹就飞上去把飞机打下来；"
             "答得越早，得分越多，太晚还会扣分。"
             "打错一个键就算答错，会丢掉一个小球，一共有五个小球。"
             "没人回答的飞机会撞毁一座房子。房子全被撞毁，或者五个小球都丢了，游戏就结束。"
             "每答对一题，飞机就飞得更快。"
             "每架飞机只能答对一次，新飞机来了要重新打得数；"
             "飞机撞了房子以后，要等下一架飞机来了再答。"
             "要休息一下，就按Pause键或者选“开始”菜单里的“暂停”，"
             "按任意键继续。"
             "在“视图”菜单里可以把窗口放大；按F11键全屏，再按一次回到原来的大小。")
        + QStringLiteral("\r\n\r\n")
        + tr("练难题：选“开始”菜单里的“练难题”，练大约15架飞机，题目从孩子自己的记录里挑："
             "先复习到时候该复习的题，再学几道新题，每道新题夹在已经会的题中间。"
             "打出的数字显示在飞机下面。练难题输不了：打错了不丢小球，飞机还能接着答；"
             "飞机撞了房子，房子会重新立起来。"
             "打错了或者飞机撞了房子，整道算式（比如7+8=15）会显示出来，照着把得数打一遍，"
             "下一架飞机就来了；这道题过五架以上飞机再考一次。飞机的快慢跟着孩子答题的快慢，不会越飞越快。"
             "练难题没有排行榜，练完了会说这一轮答对了几道、学会了几道题、复习了几道，"
             "按空格键就再练一轮。")
        + QStringLiteral("\r\n\r\n")
        + tr("玩家：家里有几个孩子，就在“玩家”菜单里给每个孩子添加名字，再选现在是谁在玩；"
             "每个孩子的记录和练难题的题目都是自己的。"
             "家长在“管理玩家…”里可以改名、删除孩子，设置练难题。");
}

HowToPlayWindow::HowToPlayWindow(QWidget *mainWindow)
    : SecondaryWindow(mainWindow, tr("玩法"), {Qt::white, 9, laidOutWindowSize})
{
    setObjectName(QStringLiteral("HowToPlayWindow"));

    helpTextLabel_ = new QLabel(this);
    helpTextLabel_->setObjectName(QStringLiteral("helpText"));
    helpTextLabel_->setGeometry(QRect(QPoint(16, 24), laidOutTextSize));
    // Plain text keeps the characters from being read as markup, and word wrap is what lets
    // heightForWidth give a height for the fixed width.
    helpTextLabel_->setTextFormat(Qt::PlainText);
    helpTextLabel_->setWordWrap(true);
    helpTextLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpTextLabel_->setAutoFillBackground(true);
}

void HowToPlayWindow::open()
{
    // Placing and sizing the window before showInFront makes it appear already at its final
    // position and height.
    load();
    showInFront();
}

void HowToPlayWindow::load()
{
    // The window goes to a fixed offset from the top-left of the screen the main window is on, or
    // its own screen when it has no parent.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    move(screen->geometry().topLeft() + placeOnScreen);
    showHelpText();
}

void HowToPlayWindow::showHelpText()
{
    helpTextLabel_->setText(helpText());
    // The game's own text fits the size the window was drawn at; a longer
    // language makes the window taller, never the text cut off.
    const int needed = std::max(laidOutTextSize.height(), helpTextLabel_->heightForWidth(laidOutTextSize.width()));
    // If the wrapped text needs 260 pixels at width 313, the label becomes 313×260 and the window
    // 344×296; text needing less keeps both at their laid-out sizes.
    helpTextLabel_->resize(laidOutTextSize.width(), needed);
    holdWindowSize(this, laidOutWindowSize + QSize(0, needed - laidOutTextSize.height()));
}

void HowToPlayWindow::changeEvent(QEvent *event)
{
    // Title and text are read again through tr() so they follow the newly installed translation;
    // the event still goes on to the base class afterwards.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("玩法"));
        showHelpText();
    }
    SecondaryWindow::changeEvent(event);
}

} // namespace pelorin

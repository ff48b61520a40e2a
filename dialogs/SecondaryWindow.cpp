// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SecondaryWindow.h"

#include "look/GameFonts.h"
#include "zoom/FixedWindowSize.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>
#include <QShortcut>
#include <QStyle>

namespace pelorin {

namespace {

Qt::WindowFlags flagsFor(const SecondaryWindow::Look &look)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (look.fixedSize.isEmpty())
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The style's own light colours with the window's background: every colour
// set, so none comes from the desktop's palette (a dark one would give white
// text on the window's pale background).
QPalette coloursFor(const QColor &background)
{
    const QPalette standard = QApplication::style()->standardPalette();
    QPalette colours;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            colours.setBrush(g, r, standard.brush(g, r));
        }
    }
    colours.setColor(QPalette::Window, background);
    return colours;
}

} // namespace

SecondaryWindow::SecondaryWindow(QWidget *mainWindow, const QString &title, const Look &look)
    : QWidget(mainWindow, flagsFor(look))
    , lock_(mainWindow, this)
{
    setWindowTitle(title);
    if (!look.fixedSize.isEmpty())
        holdWindowSize(this, look.fixedSize);
    setFont(GameFonts::secondaryWindowFont(look.fontPoints));
    setPalette(coloursFor(look.background));
    setAutoFillBackground(true);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void SecondaryWindow::showInFront()
{
    lock_.acquire();
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::closeEvent(QCloseEvent *event)
{
    lock_.release();
    event->accept();
}

} // namespace pelorin

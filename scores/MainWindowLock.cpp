/*
 * Disables a main window while any lock on it is held, keeping the count of held locks in a
 * dynamic property on that main window so that locks from different windows share one count. Each
 * lock counts once however often acquire() is called, the destructor releases it, and the main
 * window is enabled again only when the count reaches zero.
 */
#include "MainWindowLock.h"

namespace pelorin {

namespace {
constexpr char countProperty[] = "pelorinOpenSecondaryWindows";

int openCount(const QWidget *mainWindow)
{
    return mainWindow->property(countProperty).toInt();
}
} // namespace

MainWindowLock::MainWindowLock(QWidget *mainWindow, QWidget *window)
    : mainWindow_(mainWindow)
    , window_(window)
{
}

MainWindowLock::~MainWindowLock()
{
    release();
}

void MainWindowLock::acquire()
{
    if (held_)
        return;
    held_ = true;
    if (!mainWindow_)
        return;
    mainWindow_->setProperty(countProperty, openCount(mainWindow_) + 1);
    mainWindow_->setEnabled(false);
    // Disabling a widget disables its child windows too; this one must stay usable.
    window_->setEnabled(true);
}

void MainWindowLock::release()
{
    if (!held_)
        return;
    held_ = false;
    if (!mainWindow_)
        return;
    const int count = qMax(0, openCount(mainWindow_) - 1);
    mainWindow_->setProperty(countProperty, count);
    if (count == 0)
        mainWindow_->setEnabled(true);
}

} // namespace pelorin

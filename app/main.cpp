// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"
#include "settings/Folders.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <functional>

namespace {

// Runs once the first window has been painted: what the first frame does not
// show waits until then.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> then)
        : then_(std::move(then))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

int main(int argc, char *argv[])
{
    if (const auto status = pelorin::answerInformationOptions(argc, argv))
        return *status;
    pelorin::useAccountHomeWhenHomeIsUnset();
    QApplication app(argc, argv);
    if (const auto status = pelorin::rejectUnknownArguments(QApplication::arguments()))
        return *status;
    // With no organization name the player's lists go to ~/.local/share/pelorin.
    QApplication::setApplicationName(QStringLiteral("pelorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pelorin.Pelorin"));

    pelorin::MainWindow window;
    new AfterFirstPaint([] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pelorin.png"))); });
    window.show();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game under a window manager, in a locale of none of its languages,
// so in simplified Chinese: "设置" › "语言" › "English" picked with real
// clicks and keys turns the menu bar into English at once (the longer words
// reach further right), "繁體中文" turns it into traditional Chinese, and
// the choice is in the settings file. Screen grabs go to PELORIN_SCREENSHOTS
// when it names a folder.
#include "XDisplay.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace e2e;

class LanguageMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void englishFromTheMenu();
    void traditionalChineseFromTheMenu();

private:
    // Picks the n-th item of "设置" › "语言" (0: the system's, 1 to 3 the
    // languages) with a click on the first menu and the arrow keys.
    void pickLanguage(int item);
    // The menu bar as the screen shows it.
    QImage menuBar() const;
    // The rightmost column of the menu bar with dark text in it.
    static int textEnd(const QImage &bar);
    QString rememberedLanguage() const;
    void keepScreenshot(const QImage &image, const QString &name) const;

    Game game;
    QString windowId;
    int menuHeight = -1;
};

void LanguageMenuTest::initTestCase()
{
    QString failure;
    windowId = game.start(&failure);
    QVERIFY2(!windowId.isEmpty(), qPrintable(failure));
    const QPoint origin = clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
    menuHeight = origin.y() - windowRect(windowId).y();
    QVERIFY(menuHeight > 0);
    xdotool({"windowfocus", "--sync", windowId});
}

QImage LanguageMenuTest::menuBar() const
{
    const QRect window = windowRect(windowId);
    return grab(QRect(window.topLeft(), QSize(window.width(), menuHeight)));
}

int LanguageMenuTest::textEnd(const QImage &bar)
{
    int end = -1;
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = 0; x < bar.width(); ++x) {
            if (qGray(bar.pixel(x, y)) < 96)
                end = qMax(end, x);
        }
    }
    return end;
}

QString LanguageMenuTest::rememberedLanguage() const
{
    const QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + "/pelorin/pelorin.conf", QSettings::IniFormat);
    return settings.value("settings/language").toString();
}

void LanguageMenuTest::keepScreenshot(const QImage &image, const QString &name) const
{
    const QString folder = qEnvironmentVariable("PELORIN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(folder + '/' + name + ".png");
}

void LanguageMenuTest::pickLanguage(int item)
{
    // A click opens "开始"; Right three times reaches "设置" with "声音"
    // marked; Down marks "语言", Right opens it at "跟随系统".
    const QRect window = windowRect(windowId);
    xdotool({"mousemove", QString::number(window.x() + 20), QString::number(window.y() + menuHeight / 2), "click",
             "1"});
    QTest::qWait(300);
    for (int i = 0; i < 3; ++i) {
        pressKey("Right");
        QTest::qWait(150);
    }
    pressKey("Down");
    pressKey("Right");
    QTest::qWait(300);
    for (int i = 0; i < item; ++i)
        pressKey("Down");
    pressKey("Return");
    xdotool({"mousemove", "5", "760"});
}

void LanguageMenuTest::englishFromTheMenu()
{
    const QImage chinese = menuBar();
    keepScreenshot(chinese, "menu-zh_CN");
    const int chineseEnd = textEnd(chinese);
    QVERIFY(chineseEnd > 0);
    QCOMPARE(rememberedLanguage(), QString());

    pickLanguage(3);
    // Five English words are wider than five pairs of Chinese characters.
    QTRY_VERIFY_WITH_TIMEOUT(textEnd(menuBar()) > chineseEnd + 40, 5000);
    keepScreenshot(menuBar(), "menu-en");
    QCOMPARE(rememberedLanguage(), QStringLiteral("en"));
}

void LanguageMenuTest::traditionalChineseFromTheMenu()
{
    const QImage english = menuBar();
    pickLanguage(2);
    QTRY_VERIFY_WITH_TIMEOUT(textEnd(menuBar()) < textEnd(english) - 40, 5000);
    const QImage traditional = menuBar();
    keepScreenshot(traditional, "menu-zh_TW");
    QCOMPARE(rememberedLanguage(), QStringLiteral("zh_TW"));
}

QTEST_MAIN(LanguageMenuTest)
#include "LanguageMenuTest.moc"

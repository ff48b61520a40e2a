// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game under a window manager, in a locale of none of its languages,
// so in simplified Chinese: "设置" › "语言" › "English" picked with real
// clicks and keys turns the menu bar into English at once (the longer words
// reach further right), "繁體中文" into traditional Chinese, "简体中文" back
// to the very pixels it started with, and each choice is in the settings file. Screen grabs go to PELORIN_SCREENSHOTS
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
    void simplifiedChineseAgain();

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
    QImage chinese;
    QImage english;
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
    // A click opens "开始"; Right four times reaches "设置" with "声音"
    // marked; Down marks "语言", Right opens it at "跟随系统".
    const QRect window = windowRect(windowId);
    xdotool({"mousemove", QString::number(window.x() + 20), QString::number(window.y() + menuHeight / 2), "click",
             "1"});
    QTest::qWait(300);
    for (int i = 0; i < 4; ++i) {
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
    chinese = menuBar();
    keepScreenshot(chinese, "menu-zh_CN");
    QVERIFY(textEnd(chinese) > 0);
    QCOMPARE(rememberedLanguage(), QString());

    pickLanguage(3);
    // Five English words reach further than five pairs of Chinese characters.
    QTRY_VERIFY_WITH_TIMEOUT(textEnd(menuBar()) > textEnd(chinese) + 20, 5000);
    english = menuBar();
    keepScreenshot(english, "menu-en");
    QCOMPARE(rememberedLanguage(), QStringLiteral("en"));
}

void LanguageMenuTest::traditionalChineseFromTheMenu()
{
    pickLanguage(2);
    // Pairs of characters again, other ones.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(textEnd(menuBar()) - textEnd(chinese)) < 10, 5000);
    const QImage traditional = menuBar();
    keepScreenshot(traditional, "menu-zh_TW");
    QVERIFY(traditional != chinese);
    QCOMPARE(rememberedLanguage(), QStringLiteral("zh_TW"));
}

void LanguageMenuTest::simplifiedChineseAgain()
{
    // Back to the game's own words, pixel for pixel as they were.
    pickLanguage(1);
    QTRY_VERIFY_WITH_TIMEOUT(menuBar() == chinese, 5000);
    QCOMPARE(rememberedLanguage(), QStringLiteral("zh_CN"));
}

QTEST_MAIN(LanguageMenuTest)
#include "LanguageMenuTest.moc"

// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the game speaks, what the settings file may hold, and the
// translations: ours embedded, Qt's from the system.
#include "language/GameTranslations.h"
#include "settings/Settings.h"

#include "ScratchConfigFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace pelorin;

// Needed so the enum types can be data columns that QFETCH reads back.
Q_DECLARE_METATYPE(pelorin::Language)
Q_DECLARE_METATYPE(pelorin::LanguageChoice)

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // settingsPath() assumes the settings live under this application name, as
    // pelorin/pelorin.conf in the scratch folder.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("pelorin")); }
    void systemLanguage_data();
    void systemLanguage();
    void choiceOverSystem();
    void settingsFile_data();
    void settingsFile();
    void settingsKeptUntilChanged();
    void translations_data();
    void translations();
    void numbersAndDates();

private:
    ScratchConfigFolder config_;
    QString settingsPath() const { return config_.path() + QStringLiteral("/pelorin/pelorin.conf"); }
    void writeSettings(const QByteArray &text)
    {
        // The folder is made first, since QFile cannot open a file in a folder that does not
        // exist; Truncate replaces an earlier row's file.
        QDir().mkpath(config_.path() + QStringLiteral("/pelorin"));
        QFile file(settingsPath());
        // QVERIFY returns from this helper only, so the caller goes on after a failed open.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

void LanguageTest::systemLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    const auto zhCN = Language::SimplifiedChinese;
    const auto zhTW = Language::TraditionalChinese;
    const auto en = Language::English;
    // As QLocale::uiLanguages() gives them, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    QTest::newRow("nothing") << QStringList{} << zhCN;
    // No Chinese or English entry, whether C, POSIX or German, falls back to simplified Chinese.
    QTest::newRow("C") << QStringList{"C"} << zhCN;
    QTest::newRow("POSIX") << QStringList{"POSIX"} << zhCN;
    QTest::newRow("German alone") << QStringList{"de-DE", "de"} << zhCN;
    QTest::newRow("zh_CN") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << zhCN;
    QTest::newRow("zh alone") << QStringList{"zh"} << zhCN;
    QTest::newRow("Singapore") << QStringList{"zh-SG"} << zhCN;
    // Taiwan, Hong Kong, Macau or the Hant script pick traditional; other zh entries, Singapore
    // included, pick simplified.
    QTest::newRow("zh_TW") << QStringList{"zh-TW", "zh-Hant-TW"} << zhTW;
    QTest::newRow("Hong Kong") << QStringList{"zh-HK"} << zhTW;
    // A raw locale name, with an underscore and an encoding suffix, must be read as well as a BCP
    // 47 tag.
    QTest::newRow("Macau") << QStringList{"zh_MO.UTF-8"} << zhTW;
    QTest::newRow("Hant script") << QStringList{"zh-Hant"} << zhTW;
    QTest::newRow("en") << QStringList{"en"} << en;
    QTest::newRow("en_GB") << QStringList{"en-GB", "en"} << en;
    // The first entry the game knows wins: de is passed over, and en comes before zh-CN.
    QTest::newRow("LANGUAGE=de:en:zh_CN") << QStringList{"de", "en", "zh-CN"} << en;
    QTest::newRow("LANGUAGE=fr:zh_TW:en") << QStringList{"fr", "zh-TW", "en"} << zhTW;
    QTest::newRow("LANGUAGE=ja:ko") << QStringList{"ja", "ko"} << zhCN;
}

void LanguageTest::systemLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    // The list is passed in, so no environment variable has to change for a row.
    QCOMPARE(Languages::ofSystem(uiLanguages), expected);
}

void LanguageTest::choiceOverSystem()
{
    const QStringList english{"en-US"};
    // FollowSystem defers to the list; any other choice wins over it, even English over a Chinese
    // system.
    QCOMPARE(Languages::chosen(LanguageChoice::FollowSystem, english), Language::English);
    QCOMPARE(Languages::chosen(LanguageChoice::TraditionalChinese, english), Language::TraditionalChinese);
    QCOMPARE(Languages::chosen(LanguageChoice::SimplifiedChinese, english), Language::SimplifiedChinese);
    QCOMPARE(Languages::chosen(LanguageChoice::English, {"zh-CN"}), Language::English);
}

void LanguageTest::settingsFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<LanguageChoice>("language");
    QTest::addColumn<bool>("soundOn");
    const auto system = LanguageChoice::FollowSystem;
    QTest::newRow("no file") << QByteArray() << system << true;
    QTest::newRow("both set") << QByteArray("[settings]\nlanguage=zh_TW\nsound=false\n")
                              << LanguageChoice::TraditionalChinese << false;
    QTest::newRow("English, sound on") << QByteArray("[settings]\nlanguage=en\nsound=true\n") << LanguageChoice::English
                                       << true;
    // Each key falls back on its own: an unknown language does not stop sound=false from being
    // read.
    QTest::newRow("unknown language") << QByteArray("[settings]\nlanguage=klingon\nsound=false\n") << system << false;
    // Only names such as zh_TW and en count; a locale name like zh_HK follows the system.
    QTest::newRow("language by locale name") << QByteArray("[settings]\nlanguage=zh_HK\n") << system << true;
    QTest::newRow("sound not a boolean") << QByteArray("[settings]\nlanguage=en\nsound=loud\n")
                                         << LanguageChoice::English << true;
    // Sound must read as true or false; 0 or loud keep the default of on.
    QTest::newRow("sound as a number") << QByteArray("[settings]\nsound=0\n") << system << true;
    QTest::newRow("empty values") << QByteArray("[settings]\nlanguage=\nsound=\n") << system << true;
    // The explicit size keeps the leading zero byte, which would otherwise end the text at once.
    QTest::newRow("not an ini file") << QByteArray("\x00\xff\xfe garbage\n[[[", 16) << system << true;
}

void LanguageTest::settingsFile()
{
    QFETCH(QByteArray, text);
    QFETCH(LanguageChoice, language);
    QFETCH(bool, soundOn);
    // All rows share one file, so the previous row's file is removed first.
    QFile::remove(settingsPath());
    // An empty row leaves no file at all.
    if (!text.isEmpty())
        writeSettings(text);
    const Settings loaded;
    QCOMPARE(Languages::rememberedChoice(loaded.language()), language);
    QCOMPARE(loaded.soundOn(), soundOn);
}

void LanguageTest::settingsKeptUntilChanged()
{
    // A value we do not know is not written back by reading it; a change the
    // player makes writes that choice, and the other settings stay.
    const QByteArray text("[settings]\nlanguage=klingon\nsound=loud\n\n[window]\nsize=2x\n");
    writeSettings(text);
    Settings settings;
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Loading alone must leave the file byte-for-byte as written, unknown values and the [window]
    // group included.
    QCOMPARE(file.readAll(), text);
    file.close();

    // Changing sound saves, and the unknown language still reads back as following the system.
    QCOMPARE(settings.setSoundOn(false), Settings::SaveOutcome::Saved);
    const Settings reloaded;
    QCOMPARE(Languages::rememberedChoice(reloaded.language()), LanguageChoice::FollowSystem);
    QCOMPARE(reloaded.soundOn(), false);
    QCOMPARE(settings.setLanguage(Languages::nameOf(LanguageChoice::English)), Settings::SaveOutcome::Saved);
    // A fresh Settings rereads the file, so this checks what was saved, not what the object holds.
    QCOMPARE(Languages::rememberedChoice(Settings().language()), LanguageChoice::English);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // On failure the written file is printed; the [window] size must survive both saves.
    QVERIFY2(written.contains("language=en") && written.contains("sound=false") && written.contains("size=2x"),
             written.constData());
}

void LanguageTest::translations_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("startMenu");
    QTest::addColumn<QString>("qtCancel");
    // The simplified row expects the source text back, as the texts are written in simplified
    // Chinese.
    QTest::newRow("simplified") << Language::SimplifiedChinese << QStringLiteral("开始") << QStringLiteral("取消");
    QTest::newRow("traditional") << Language::TraditionalChinese << QStringLiteral("開始") << QStringLiteral("取消");
    QTest::newRow("English") << Language::English << QStringLiteral("Play") << QStringLiteral("Cancel");
}

void LanguageTest::translations()
{
    QFETCH(Language, language);
    QFETCH(QString, startMenu);
    QFETCH(QString, qtCancel);
    GameTranslations translations;
    translations.use(language);
    QCOMPARE(QCoreApplication::translate("pelorin::MainWindow", "开始"), startMenu);
    // Qt's own buttons, from qt6-translations-l10n.
    if (language != Language::English) {
        // A missing package fails here, with its name, rather than later as a puzzling mismatch.
        QVERIFY2(translations.qtTranslated(), "Qt's translation (qt6-translations-l10n) is not installed");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    }
    // Every text has its translation: none falls back to the Chinese source.
    if (language == Language::English) {
        // Checked for English only: a missing English text would come back as its Chinese source.
        QCOMPARE(QCoreApplication::translate("Modes", "20以内减法"), QStringLiteral("Taking away within 20"));
        QCOMPARE(QCoreApplication::translate("pelorin::SettingsMenu", "跟随系统"), QStringLiteral("System Default"));
    }
}

void LanguageTest::numbersAndDates()
{
    GameTranslations translations;
    const QDateTime evening(QDate(2026, 12, 13), QTime(19, 5));
    // use() is expected to set the default QLocale too, as each QLocale() below reads it after a
    // switch.
    translations.use(Language::English);
    QCOMPARE(QLocale().toString(1234), QStringLiteral("1,234"));
    QCOMPARE(QLocale().toString(evening, QStringLiteral("MMM d, HH:mm")), QStringLiteral("Dec 13, 19:05"));
    // The game's scores as they always were in simplified Chinese.
    translations.use(Language::SimplifiedChinese);
    // Simplified Chinese groups no digits, while traditional Chinese below does.
    QCOMPARE(QLocale().toString(1234), QStringLiteral("1234"));
    QCOMPARE(QLocale().toString(evening, QStringLiteral("M月d日 HH:mm")), QStringLiteral("12月13日 19:05"));
    translations.use(Language::TraditionalChinese);
    QCOMPARE(QLocale().toString(1234), QStringLiteral("1,234"));
}

// No GUI: translations, locales and settings need only a QCoreApplication.
QTEST_GUILESS_MAIN(LanguageTest)
#include "LanguageTest.moc"

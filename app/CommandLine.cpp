// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace pelorin {

namespace {

constexpr int usageError = 2;

struct Texts {
    const char *description;
    const char *help;
    const char *version;
    const char *unexpectedArgument;
    const char *seeHelp;
};

constexpr Texts english{
    "Pelorin: a game for young children to practise mental arithmetic. Planes fly\n"
    "over twelve houses, each carrying a sum; type the result to shoot it down.\n"
    "Run without options to play. The manual: man 6 pelorin",
    "Shows this help and exits.",
    "Shows the version and exits.",
    "Unexpected argument '%1'.",
    "'pelorin --help' lists the options.",
};

constexpr Texts chinese{
    "Pelorin 口算打飞机：给小朋友练口算的游戏。飞机带着算式飞过十二座房子，\n"
    "打出得数就能把飞机打下来。不带选项运行就开始游戏。说明书：man 6 pelorin",
    "显示本帮助，然后退出。",
    "显示版本号，然后退出。",
    "多余的参数“%1”。",
    "“pelorin --help”列出可用的选项。",
};

// QCommandLineParser's own words: the usage line, the options heading and its
// error messages.
class ParserWordsInChinese : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static constexpr struct {
            const char *english;
            const char *chinese;
        } words[] = {
            {"Usage: %1", "用法：%1"},
            {"[options]", "[选项]"},
            {"Options:", "选项："},
            {"Unknown option '%1'.", "未知选项“%1”。"},
            {"Unknown options: %1.", "未知选项：%1。"},
            {"Unexpected value after '%1'.", "选项“%1”不带值。"},
        };
        if (std::strcmp(context, "QCommandLineParser") != 0)
            return {};
        for (const auto &word : words) {
            if (std::strcmp(sourceText, word.english) == 0)
                return QString::fromUtf8(word.chinese);
        }
        return {};
    }
};

bool terminalIsChinese()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && QLocale(languages.constFirst()).language() == QLocale::Chinese;
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The game's parser, its words in the terminal's language. Needs a
// QCoreApplication (or QApplication) to exist.
struct GameCommandLine {
    GameCommandLine()
        : texts(terminalIsChinese() ? chinese : english),
          help({QStringLiteral("h"), QStringLiteral("help")}, text(texts.help)),
          version({QStringLiteral("v"), QStringLiteral("version")}, text(texts.version))
    {
        if (&texts == &chinese)
            QCoreApplication::installTranslator(&parserWords);
        parser.setApplicationDescription(text(texts.description));
        // Qt's own options are single words after one dash (-reverse, -style):
        // read as letters, -reverse would contain -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
    }

    const Texts &texts;
    ParserWordsInChinese parserWords;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineParser parser;
};

} // namespace

std::optional<int> answerInformationOptions(int &argc, char **argv)
{
    // A plain QCoreApplication reads the arguments and the locale without
    // connecting to a display. Errors wait for rejectUnknownArguments: until
    // QApplication has taken its own options they are not known to be errors.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelorin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELORIN_VERSION));
    GameCommandLine commandLine;
    commandLine.parser.parse(QCoreApplication::arguments());
    if (commandLine.parser.isSet(commandLine.help)) {
        print(stdout, commandLine.parser.helpText());
        return 0;
    }
    if (commandLine.parser.isSet(commandLine.version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> rejectUnknownArguments(const QStringList &arguments)
{
    GameCommandLine commandLine;
    QString error;
    if (!commandLine.parser.parse(arguments))
        error = commandLine.parser.errorText();
    else if (const QStringList extra = commandLine.parser.positionalArguments(); !extra.isEmpty())
        error = text(commandLine.texts.unexpectedArgument).arg(extra.constFirst());
    if (error.isEmpty())
        return std::nullopt;
    print(stderr, QStringLiteral("pelorin: %1\n%2\n").arg(error, text(commandLine.texts.seeHelp)));
    return usageError;
}

} // namespace pelorin

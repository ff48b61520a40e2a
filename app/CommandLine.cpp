// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include "language/GameTranslations.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstdio>

namespace pelorin {

namespace {

constexpr int usageError = 2;

struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(pelorin::CommandLine)
};

// The language --help speaks: the one picked in the game's settings, else the
// terminal's own if we have it, else English (a terminal under C or POSIX may
// not show Chinese).
Language terminalLanguage()
{
    const LanguageChoice choice = Languages::rememberedChoice(Settings().language());
    if (choice != LanguageChoice::FollowSystem)
        return Languages::chosen(choice, {});
    return Languages::firstOf(QLocale::system().uiLanguages()).value_or(Language::English);
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The game's parser, its words in the terminal's language (QCommandLineParser's
// own from Qt's translation). Needs a QCoreApplication (or QApplication) to exist.
struct GameCommandLine {
    GameCommandLine()
        : translations(terminalLanguage()),
          help({QStringLiteral("h"), QStringLiteral("help")}, CommandLineText::tr("显示本帮助，然后退出。")),
          version({QStringLiteral("v"), QStringLiteral("version")}, CommandLineText::tr("显示版本号，然后退出。"))
    {
        parser.setApplicationDescription(
            CommandLineText::tr("Pelorin 口算打飞机：给小朋友练口算的游戏。飞机带着算式飞过十二座房子，\n"
                                 "打出得数就能把飞机打下来。不带选项运行就开始游戏。说明书：man 6 pelorin"));
        // Qt's own options are single words after one dash (-reverse, -style):
        // read as letters, -reverse would contain -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
    }

    struct InUse : GameTranslations {
        explicit InUse(Language language) { use(language); }
    } translations;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineParser parser;
};

// The options Qt takes itself, as its documentation lists them (those of
// every program, of widget programs and of X11), and whether each is
// followed by a value. They are left to Qt; whatever else is unknown is a
// mistake whether or not a display can be reached.
struct QtOption {
    const char *name;
    bool takesValue;
};

constexpr QtOption qtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},  {"qwindowtitle", true},  {"session", true},
    {"style", true},     {"stylesheet", true},        {"display", true},       {"geometry", true},
    {"title", true},     {"icon", true},              {"name", true},          {"visual", true},
    {"reverse", false},  {"widgetcount", false},      {"sync", false},         {"nograb", false},
    {"dograb", false},   {"testability", false},      {"qmljsdebugger", false},
};

// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        QString name = argument;
        if (i == 0 || !name.startsWith(QLatin1Char('-'))) {
            left << argument;
            continue;
        }
        name.remove(0, name.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool valueAttached = name.contains(QLatin1Char('='));
        name = name.section(QLatin1Char('='), 0, 0);
        const auto known = std::find_if(std::begin(qtOptions), std::end(qtOptions),
                                        [&name](const QtOption &option) { return name == QLatin1String(option.name); });
        if (known == std::end(qtOptions)) {
            left << argument;
            continue;
        }
        if (known->takesValue && !valueAttached)
            ++i;
    }
    return left;
}

// The usage error in the arguments, said on standard error; the status to
// end with, if there is one.
std::optional<int> reportUsageError(GameCommandLine &commandLine, const QStringList &arguments)
{
    QString error;
    if (!commandLine.parser.parse(arguments))
        error = commandLine.parser.errorText();
    else if (const QStringList extra = commandLine.parser.positionalArguments(); !extra.isEmpty())
        error = CommandLineText::tr("多余的参数“%1”。").arg(extra.constFirst());
    if (error.isEmpty())
        return std::nullopt;
    print(stderr,
          QStringLiteral("pelorin: %1\n%2\n").arg(error, CommandLineText::tr("“pelorin --help”列出可用的选项。")));
    return usageError;
}

} // namespace

std::optional<int> answerInformationOptions(int &argc, char **argv)
{
    // Started from the menu: nothing to read, and the start-up spared the work.
    if (argc <= 1)
        return std::nullopt;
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
    // Before a display is needed: without one, Qt would end the program
    // before the mistake could be said.
    return reportUsageError(commandLine, withoutQtOptions(QCoreApplication::arguments()));
}

std::optional<int> rejectUnknownArguments(const QStringList &arguments)
{
    if (arguments.size() <= 1)
        return std::nullopt;
    GameCommandLine commandLine;
    return reportUsageError(commandLine, arguments);
}

} // namespace pelorin

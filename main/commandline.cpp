#include "commandline.h"

#include "apptranslations.h"
#include "versioninfoerror.h"
#include "versionreader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

struct Options
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption dedicatedSession;
};

Options describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,\n"
        "a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves."));
    // "-platform" is one of Qt's options, not a run of the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Options options {
        QCommandLineOption({ QStringLiteral("h"), QStringLiteral("help") },
            QCoreApplication::translate("CommandLine", "Shows this help and leaves.")),
        QCommandLineOption({ QStringLiteral("v"), QStringLiteral("version") },
            QCoreApplication::translate("CommandLine", "Shows the version and leaves.")),
        // Not "--session": Qt reads "-session <id>" as a session manager's restore request.
        QCommandLineOption(QStringLiteral("dedicated-session"),
            QCoreApplication::translate("CommandLine",
                "Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.")),
    };
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addOption(options.dedicatedSession);
    return options;
}

// "Plimzy 1.2.0.0": the product name and the whole file version of the executable's own
// version block.
QString versionText(const QString &executablePath)
{
    TEXEVersionData data;
    ReadVersionData(executablePath, data);
    const quint64 version = readFixedFileVersion(executablePath);
    return data.ProductName + QLatin1Char(' ')
        + QStringLiteral("%1.%2.%3.%4")
              .arg(version >> 48)
              .arg((version >> 32) & 0xFFFF)
              .arg((version >> 16) & 0xFFFF)
              .arg(version & 0xFFFF);
}

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

bool isDedicatedSession(int argc, char *argv[])
{
    QCommandLineParser parser;
    const Options options = describe(parser);
    parser.parse(argumentList(argc, argv));
    return parser.isSet(options.dedicatedSession);
}

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    const QStringList arguments = argumentList(argc, argv);

    // A first look without an application object: a plain start must not pay for one.
    {
        QCommandLineParser probe;
        const Options options = describe(probe);
        // Whatever else is there is not ours to refuse: the toy never read its arguments.
        probe.parse(arguments);
        if (!probe.isSet(options.help) && !probe.isSet(options.version))
            return std::nullopt;
    }

    QCoreApplication app(argc, argv);
    installTranslations(textLocale());
    QCommandLineParser parser;
    const Options options = describe(parser);
    parser.parse(arguments);

    if (parser.isSet(options.help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    try {
        std::fputs(
            qPrintable(versionText(QCoreApplication::applicationFilePath()) + QLatin1Char('\n')), stdout);
    } catch (const VersionInfoError &error) {
        std::fputs(qPrintable(error.message() + QLatin1Char('\n')), stderr);
        return 1;
    }
    return 0;
}

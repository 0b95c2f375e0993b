#include "settingsstore.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString Group = QStringLiteral("Settings");

QString statusText(QSettings::Status status)
{
    return status == QSettings::FormatError ? QStringLiteral("it is not in a readable format")
                                            : QStringLiteral("it cannot be accessed");
}

} // namespace

SettingsStore::SettingsStore(const QString &title)
{
    // The title is hashed as UTF-8: for the plain-ASCII titles the program has, that is one byte
    // per character, and any other title still gets one stable name.
    const QByteArray digest = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Md5);
    const QString md5 = QString::fromLatin1(digest.toHex().toUpper());
    m_key = QStringLiteral("SOFTWARE\\Microsoft\\VS\\ServiceModules\\") + md5;
#ifdef Q_OS_WIN
    m_path = QStringLiteral("HKEY_CURRENT_USER\\") + m_key;
#else
    // Read XDG_CONFIG_HOME each time a store is made (QStandardPaths does), so tests and users
    // can move it. The folder is named after the program so a user who wants to reset it finds it.
    m_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/plimzy/") + md5 + QStringLiteral(".ini");
#endif
}

QString SettingsStore::keyName() const
{
    return m_key;
}

QString SettingsStore::location() const
{
    return m_path;
}

std::unique_ptr<QSettings> SettingsStore::open() const
{
#ifdef Q_OS_WIN
    auto settings = std::make_unique<QSettings>(m_path, QSettings::NativeFormat);
#else
    auto settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
#endif
    settings->beginGroup(Group);
    return settings;
}

QString SettingsStore::Read(const QString &name) const
{
    const std::unique_ptr<QSettings> settings = open();
    if (settings->status() != QSettings::NoError)
        throw SettingsError("cannot read the settings at " + m_path.toStdString() + ": "
            + statusText(settings->status()).toStdString());
    const QVariant value = settings->value(name);
    if (!value.isValid())
        return QString();
    // A hand-edited INI line with a comma reads back as a list, "@Variant(...)" as anything at all.
    if (value.typeId() != QMetaType::QString)
        throw SettingsError(
            "the setting " + name.toStdString() + " at " + m_path.toStdString() + " is not text");
    return value.toString();
}

void SettingsStore::Write(const QString &name, const QString &text)
{
    {
        const std::unique_ptr<QSettings> settings = open();
        settings->setValue(name, text);
        settings->sync();
        const QSettings::Status status = settings->status();
        if (status == QSettings::NoError)
            return;
        if (status != QSettings::FormatError)
            throw SettingsError("cannot write the setting " + name.toStdString() + " to "
                + m_path.toStdString() + ": " + statusText(status).toStdString());
    }
    // The old file did not parse. QSettings still rewrites it from what it could make of it, but
    // once it has reported the format error it reports nothing else, so look at the result.
    const std::unique_ptr<QSettings> check = open();
    if (check->status() != QSettings::NoError || check->value(name) != QVariant(text))
        throw SettingsError("cannot write the setting " + name.toStdString() + " to " + m_path.toStdString()
            + ": " + statusText(check->status()).toStdString());
}

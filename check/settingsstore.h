#pragma once
#include <QString>
#include <memory>
#include <stdexcept>

class QSettings;

// A settings value could not be read or written. Readers of optional values catch it and go on
// with an empty text.
class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The per-user values the update check keeps between runs ("HowMany", "InstalledVersion",
// "CurrentVersion", "CurrentURL", "LastUpdateInform"), all text, in the "Settings" group of a
// store named by a hash of the program title: the registry key on Windows, an INI file on Linux.
class SettingsStore
{
public:
    // title: the program's AppTitle, which names the store.
    explicit SettingsStore(const QString &title);

    // The value `name`, or an empty text when there is none. Throws SettingsError when the store
    // cannot be read or the value is not text.
    QString Read(const QString &name) const;
    // Stores `text` as the value `name`. Throws SettingsError when it did not reach the store.
    void Write(const QString &name, const QString &text);

    // "SOFTWARE\Microsoft\VS\ServiceModules\" + upper-case MD5 hex of the title's UTF-8 bytes.
    QString keyName() const;
    // Where the values live: the INI file on Linux, the registry path on Windows.
    QString location() const;

private:
    std::unique_ptr<QSettings> open() const;

    QString m_key;
    QString m_path;
};

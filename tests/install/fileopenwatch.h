#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// Notes the files that any process opens in a few folders, from the moment the watch is made
// (inotify, not recursive). A test can so tell which copy of a file a program read, however
// briefly it held it open and whether it read it at start or later.
class FileOpenWatch
{
public:
    explicit FileOpenWatch(const QStringList &folders);
    ~FileOpenWatch();
    FileOpenWatch(const FileOpenWatch &) = delete;
    FileOpenWatch &operator=(const FileOpenWatch &) = delete;

    // False when a folder could not be watched; errorString() says which and why.
    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }

    // Every path opened so far, each once, in the order first seen.
    QStringList opened();
    // Waits until a path whose file name starts with `prefix` has been opened in `folder`.
    bool waitForOpen(const QString &folder, const QString &prefix, int timeoutMs);

private:
    int m_fd = -1;
    QHash<int, QString> m_folders; // watch descriptor -> folder
    QStringList m_opened;
    QString m_error;
};

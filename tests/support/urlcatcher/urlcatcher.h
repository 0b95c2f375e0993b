#pragma once
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the browser and the user's viewers: while it lives, every address the program
// hands to the desktop (OpenWebPage, QDesktopServices::openUrl) with one of `schemes` is kept
// in `opened` instead of being opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList &schemes
        = { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file") });
    ~UrlCatcher() override;
    UrlCatcher(const UrlCatcher &) = delete;
    UrlCatcher &operator=(const UrlCatcher &) = delete;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url);

private:
    QStringList m_schemes;
};

#pragma once
#include <QObject>

class QUrl;

// In a session that runs only the toy there is no browser, file viewer or desktop to hand a
// web page or a file to: while this object lives, whatever the toy would open (online help,
// the About box's links, the update notice's download page) makes a message telling the
// parent so, with the address to open elsewhere, instead of opening nothing without a word.
class NoBrowserNotice final : public QObject
{
    Q_OBJECT
public:
    explicit NoBrowserNotice(QObject *parent = nullptr);
    ~NoBrowserNotice() override;

public slots:
    // Called by QDesktopServices::openUrl.
    void open(const QUrl &url);
};

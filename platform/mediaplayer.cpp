#include "mediaplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

MediaPlayer::MediaPlayer(QObject *parent)
    : QObject(parent)
{
}

void MediaPlayer::play(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    try {
        // The player is made on first use: a toy started without sounds never loads the
        // multimedia back end at all.
        if (!m_player) {
            m_player = new QMediaPlayer(this);
            m_output = new QAudioOutput(this);
            m_player->setAudioOutput(m_output);
        }
        m_fileName = path;
        m_player->stop();
        m_player->setSource(QUrl::fromLocalFile(path));
        m_player->play();
    } catch (...) {
        // No sound device, a broken file: the letter or picture still shows.
    }
}

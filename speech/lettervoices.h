#pragma once
#include <QChar>
#include <QList>
#include <QLocale>
#include <QString>

// Which voice names a typed character: the voice of the language the toy's texts are shown
// in for the letters its keyboards type and for digits, a voice of the character's script
// for the others (a Cyrillic letter on an English desktop is said by a Russian voice, not
// spelt out as "Cyrillic letter..." by the English one). Voices are named by language tags
// ("en-us", "de", "pt-br"), which the speech engine turns into voices of its own.
class LetterVoices
{
public:
    // textLocale: the locale the toy's texts follow (see textLocale()).
    explicit LetterVoices(const QLocale &textLocale);

    // The voice of the texts' language: one of the toy's translations, or English.
    QString textVoice() const { return m_textVoice; }
    // The voice that names `character`; empty for anything but a letter or a digit, and for a
    // script no voice is made for.
    QString voiceFor(char32_t character) const;
    // What the speech engine is given for `character`: its lower-case form, in the rules of
    // the voice's language (a Turkish "I" is a dotless "ı"), so that both cases are said
    // alike and kept once.
    static QString spokenForm(char32_t character, const QString &voice);
    // The letters and digits a child of this language meets first, in the order they are
    // worth preparing.
    QList<char32_t> alphabet() const;

private:
    QString m_textVoice;
    QList<QChar::Script> m_scripts; // the scripts the language's keyboards type
    QString m_letters; // beyond a to z on a Latin keyboard, else the whole alphabet
};

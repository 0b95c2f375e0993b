#pragma once
#include <QObject>
#include <QString>

// Whether GNOME's finger gestures (three-finger swipes, the edge drag out of full screen) are
// held while the toy plays: that is the work of the toy's own GNOME Shell extension, which the
// parent turns on once. Asked of the shell over D-Bus at the start and again whenever the
// shell says an extension changed. Outside GNOME (and on Windows) there is nothing to hold
// and the state stays NotGnome.
class GnomeGestureLock final : public QObject
{
    Q_OBJECT
public:
    enum class State {
        NotGnome, // no GNOME Shell on the session bus (or not asked yet)
        Held, // the extension runs and has found the shell's gestures
        Unknown, // GNOME does not know the extension: not installed, or installed since login
        Disabled, // installed, not turned on: enable() turns it on
        Failing, // turned on but it cannot hold this shell's gestures, or it failed
    };
    Q_ENUM(State)

    // The extension's folder name under share/gnome-shell/extensions.
    static QString uuid();

    explicit GnomeGestureLock(QObject *parent = nullptr);
    ~GnomeGestureLock() override;

    State state() const { return m_state; }
    // Asks the shell to turn the extension on; stateChanged follows when it has.
    void enable();

signals:
    void stateChanged(GnomeGestureLock::State state);

private slots:
    void refresh();

private:
    void setState(State state);

    State m_state = State::NotGnome;
    // Answers to a question asked before a newer one are dropped.
    int m_question = 0;
};

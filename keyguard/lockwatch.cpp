/*
 * Combines the watched windows' lock states into one verdict. Each change runs reconsider, which
 * settles a full hold at once and leaves a loss to the timer; its timeout settles on whatever
 * holds by then.
 */
#include "lockwatch.h"
#include "keyboardhook.h"
#include "lockstate.h"

#include <QWidget>
#include <algorithm>

LockWatch::LockWatch(QObject *parent, std::chrono::milliseconds grace)
    : QObject(parent)
{
    m_grace.setSingleShot(true);
    m_grace.setInterval(grace);
    connect(&m_grace, &QTimer::timeout, this, &LockWatch::settle);
}

void LockWatch::watch(QWidget *window)
{
    LockState *state = KeyboardHook::lockState(window);
    if (!state || m_states.contains(state))
        return;
    m_states.append(state);
    connect(state, &LockState::heldChanged, this, &LockWatch::reconsider);
    connect(state, &QObject::destroyed, this, [this] {
        // QObject clears its QPointers before it emits destroyed, so the dead state is already a
        // null entry here.
        m_states.removeAll(nullptr);
        reconsider();
    });
    reconsider();
}

bool LockWatch::allHold() const
{
    return std::all_of(m_states.cbegin(), m_states.cend(), [](const QPointer<LockState> &state) {
        return state && state->isHeld();
    }) && !m_states.isEmpty();
}

void LockWatch::reconsider()
{
    if (allHold()) {
        m_grace.stop();
        settle();
    } else if (!m_grace.isActive() && (m_held || !m_told)) {
        // A running timer is not restarted, so further losses do not stretch the grace period.
        m_grace.start();
    }
}

void LockWatch::settle()
{
    const bool held = allHold();
    if (m_told && held == m_held)
        return;
    m_told = true;
    m_held = held;
    emit heldChanged(held);
}

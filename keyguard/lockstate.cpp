/*
 * Stores the flag and signals real changes only; repeats stay silent.
 */
#include "lockstate.h"

void LockState::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    emit heldChanged(held);
}

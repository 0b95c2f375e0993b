#pragma once
#include <QtGlobal>

// A TCP port on 127.0.0.1 where nothing listens: the system hands it out free, and it is free
// again when this returns. A connection to it is refused at once, as to a server that is down.
quint16 closedPort();

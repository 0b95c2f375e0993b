#pragma once
#include <QString>

// The folder of the running executable with a trailing separator; the sounds and the licence
// are looked up there at the moment they are needed.
QString ProgramFolder();

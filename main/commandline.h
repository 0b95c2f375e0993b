#pragma once
#include <optional>

// Answers --help and --version (-h, -v) on standard output, in the user's language, without a
// display and without starting the toy; returns the exit status then. Returns nothing when
// neither was asked for: the toy starts, and every other argument is left alone as it
// always was (Qt's own, such as -platform, still reach the application object).
std::optional<int> answerCommandLine(int argc, char *argv[]);

// Whether the toy was started as the whole desktop session (--dedicated-session), the login
// screen's "Plimzy" session: there is no desktop behind it to open anything on.
bool isDedicatedSession(int argc, char *argv[]);

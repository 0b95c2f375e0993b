#pragma once
#include <QString>

// An identifier of this machine for the update check, lower-case in the usual 8-4-4-4-12 GUID
// form, stable across runs; empty when the system has no machine id.
//
// The system's machine id itself never leaves the machine: it is meant to stay private, and the
// check may go out as plain HTTP. What is sent is derived from it with a keyed hash (HMAC-SHA256
// with the machine id as key over a fixed identifier of this program), so it is just as stable
// and unique, cannot be turned back into the machine id, and differs from what other programs
// derive.
QString GetMachineGuid();

// The derivation itself, for a given machine id; empty for an empty id.
QString machineGuidFromId(const QByteArray &machineId);

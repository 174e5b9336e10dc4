#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// How much memory the process can still take, read from the kernel's own
// texts. Each text is parsed by a pure function, so its spelling is checked
// on samples of what the kernel writes.

// The "MemAvailable:" figure of /proc/meminfo, in bytes; -1 when the text has none.
qint64 memAvailableIn(QByteArrayView meminfo);

// The program's size in pages, the first figure of /proc/self/statm; -1 when there is none.
qint64 programPagesIn(QByteArrayView statm);

// A control group's limit or usage file in bytes; -1 for "max" (no limit) or no figure.
qint64 byteCountIn(QByteArrayView text);

// A memory control group the process is in, and where its files are.
struct MemoryGroup
{
    bool v1 = false;  // memory.limit_in_bytes and memory.usage_in_bytes; otherwise memory.max and memory.current
    QString folder;   // the group's own folder
    QString top;      // the folder its hierarchy is mounted at: no limit above it can be read
};

// The process's memory groups, from /proc/self/cgroup and
// /proc/self/mountinfo: the unified (v2) group and the v1 memory
// controller's, where they are mounted.
QList<MemoryGroup> memoryGroupsIn(QByteArrayView cgroup, QByteArrayView mountinfo);

// What a group, and every group above it up to its top, still allows: the
// least of their limits less their usage; the largest number when none is set.
qint64 roomIn(const MemoryGroup &group);

// Bytes this process can still allocate: the least of its address-space
// limit, its control groups' room and the memory the system has available.
qint64 availableMemory();
